// a2dVirtWire: a named label that stands for a connection without a drawn wire. Every
// label under the same parent object with the same virtual name belongs to one net:
// what is connected to the pin of one counts as connected to the pins of all. The
// connection searches pass through labels as through wires (IsVirtConnect).
// a2dCommand_VirtWire renames a label undoably.
#pragma once

#include <wx/arrstr.h>

#include "canvas/a2dText.h"
#include "general/a2dCommand.h"

class a2dPinClass;

class a2dVirtWire : public a2dText
{
    wxDECLARE_DYNAMIC_CLASS(a2dVirtWire);

public:
    // No parent, no name, pin class "standard".
    a2dVirtWire();
    // Shows " " + name; one pin "1" of pinClass at the origin.
    a2dVirtWire(a2dCanvasObject* parent, const wxString& name, a2dPinClass* pinClass);
    a2dVirtWire(const a2dVirtWire& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);

    const wxString& GetVirtName() const { return m_virtName; }
    // The shown text stays until the label is copied or made again.
    void SetVirtName(const wxString& name) { m_virtName = name; }

    bool IsVirtConnect() const override { return true; }
    // The pins connected to this label's pins and to those of every label of the same
    // name under the same parent. Bin stays set on what was visited.
    bool FindConnectedPins(a2dCanvasObjectList* result, a2dPin* pin = nullptr, bool walkWires = true,
                           a2dPinClass* pinClass = nullptr, a2dCanvasObject* isConnectedTo = nullptr) override;

    // Not owned: the object whose children are searched for labels of the same name.
    void SetParent(a2dCanvasObject* parent) override { m_parent = parent; }
    a2dCanvasObject* GetParent() const override { return m_parent; }

    // On the editing copy: the name dialog (through a2dElementDialogRunner) and, on OK,
    // an a2dCommand_VirtWire for the edited label.
    bool DoStartEdit(wxUint16 editmode, wxUint16 editstyle) override;

    // The virtual names of the labels under wire's parent that are not released, each
    // once, in child order: the choices of the name dialog.
    static wxArrayString GetNameChoices(const a2dVirtWire& wire);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;
    // A rectangle around the text, then the text.
    void DoRender(a2dIterC& ic, wxUint8 clipparent) override;

    wxString m_virtName;
    a2dCanvasObject* m_parent = nullptr;
};

class a2dCommand_VirtWire : public a2dCommand
{
public:
    a2dCommand_VirtWire(a2dVirtWire* wire = nullptr, const wxString& name = wxEmptyString);
    ~a2dCommand_VirtWire() override;

    // "a2dVirtWire".
    static const a2dCommandId& Id();

    // Both swap the command's name with the label's virtual name.
    bool Do() override;
    bool Undo() override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dSmrtPtr<a2dVirtWire> m_wire;
    wxString m_name;
};
