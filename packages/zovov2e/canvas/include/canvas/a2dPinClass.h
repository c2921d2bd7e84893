// a2dPinClass: a kind of connection point, the kinds it may be joined to, the template
// of its pins and its connection generator. The global list of classes, the stock
// classes and the accept, refuse and parameter-pin templates come later.
#pragma once

#include <vector>

#include <wx/string.h>

#include "general/a2dSmrtPtr.h"

class a2dPin;
class a2dConnectionGenerator;

class a2dPinClass
{
public:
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

    // Created on first use: "templatePin" of this class, the habitat's pin size.
    a2dPin* GetPinTemplate();
    void SetPinTemplate(a2dPin* pin);

    // May be none.
    a2dConnectionGenerator* GetConnectionGenerator() const;
    void SetConnectionGenerator(a2dConnectionGenerator* generator);

    bool GetShowDirection() const { return (m_flags & 0x1) != 0; }
    void SetShowDirection(bool value) { m_flags = value ? (m_flags | 0x1) : (m_flags & ~0x1u); }

private:
    wxString m_name;
    // Not owned.
    std::vector<a2dPinClass*> m_canConnectTo;
    unsigned m_flags = 0;
    a2dSmrtPtr<a2dPin> m_pinTemplate;
    a2dSmrtPtr<a2dConnectionGenerator> m_connectionGenerator;
};
