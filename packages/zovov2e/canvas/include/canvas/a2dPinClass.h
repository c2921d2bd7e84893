// a2dPinClass: a kind of connection point, the kinds it may be joined to, the looks
// of its pins and its connection generator. All classes of the process live in one
// list, which owns them.
#pragma once

#include <vector>

#include <wx/string.h>

#include "general/a2dSmrtPtr.h"

class a2dPin;
class a2dParPin;
class a2dConnectionGenerator;

class a2dPinClass
{
public:
    // Not added to AllPinClasses: whoever makes a class for the whole process adds it.
    explicit a2dPinClass(const wxString& name);
    ~a2dPinClass();
    a2dPinClass(const a2dPinClass&) = delete;
    a2dPinClass& operator=(const a2dPinClass&) = delete;

    const wxString& GetName() const { return m_name; }

    // Without other the first connectable class; with it other when listed; else null.
    a2dPinClass* CanConnectTo(a2dPinClass* other = nullptr) const;
    // No duplicate check.
    void AddConnectable(a2dPinClass* pinClass);
    // Removes every entry equal to pinClass.
    void RemoveConnectable(a2dPinClass* pinClass);
    const std::vector<a2dPinClass*>& GetConnectables() const { return m_canConnectTo; }

    // Created on first use: "templatePin" of this class with the habitat's pin size and
    // the default look of connected, offered and refused pins. A template set
    // explicitly keeps its own look.
    a2dPin* GetPinTemplate();
    void SetPinTemplate(a2dPin* pin);
    a2dPin* GetAcceptPinTemplate();
    void SetAcceptPinTemplate(a2dPin* pin);
    a2dPin* GetRefusePinTemplate();
    void SetRefusePinTemplate(a2dPin* pin);
    // Template of the parameter pins of ports of this class: made on first use with
    // the default habitat's pin size.
    a2dParPin* GetParPinTemplate();
    void SetParPinTemplate(a2dParPin* pin);

    // May be none.
    a2dConnectionGenerator* GetConnectionGenerator() const;
    void SetConnectionGenerator(a2dConnectionGenerator* generator);

    bool GetShowDirection() const { return (m_flags & 0x1) != 0; }
    void SetShowDirection(bool value) { m_flags = value ? (m_flags | 0x1) : (m_flags & ~0x1u); }

    // --- the classes of the process
    // Every class, in the order added; owned by the list (see DeleteAll).
    static std::vector<a2dPinClass*>& AllPinClasses();
    // The first class of AllPinClasses named exactly name; null when none is.
    static a2dPinClass* FindPinClass(const wxString& name);
    // Creates "standard" and "anyPinClass" once; called by the canvas module's start.
    static void InitializeStockClasses();
    // Deletes every class of AllPinClasses and empties it; the stock pointers are reset.
    static void DeleteAll();

    // The stock classes; null before InitializeStockClasses and after DeleteAll.
    static a2dPinClass* Standard;
    static a2dPinClass* Any;

private:
    // The template in slot, created with the given look when empty.
    a2dPin* LazyTemplate(a2dSmrtPtr<a2dPin>& slot, const unsigned char fill[3], const unsigned char stroke[3]);

    wxString m_name;
    // Not owned.
    std::vector<a2dPinClass*> m_canConnectTo;
    unsigned m_flags = 0;
    a2dSmrtPtr<a2dPin> m_pinTemplate;
    a2dSmrtPtr<a2dPin> m_acceptPinTemplate;
    a2dSmrtPtr<a2dPin> m_refusePinTemplate;
    a2dSmrtPtr<a2dParPin> m_parPinTemplate;
    a2dSmrtPtr<a2dConnectionGenerator> m_connectionGenerator;
};
