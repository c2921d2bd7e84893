// a2dStTool: the base of every tool on the stack of an a2dStToolContr: the object
// it works on and the option to edit new objects. Its edit copy, rendering, key
// handling, busy mode and annotation come later.
#pragma once

#include "canvas/a2dBaseTool.h"

class a2dHabitat;
class a2dMenuIdItem;
class a2dStToolContr;

// The item that stack tools record when no menu item started them.
const a2dMenuIdItem& CmdMenu_NoMenu();

class a2dStTool : public a2dBaseTool
{
    wxDECLARE_ABSTRACT_CLASS(a2dStTool);

public:
    explicit a2dStTool(a2dStToolContr* controller);
    ~a2dStTool() override;

    a2dStToolContr* GetStToolContr() const;

    // Whether another tool may be pushed over this one now.
    virtual bool IsInterruptible() const = 0;

    // Also shows the tool's cursor on the drawing part when activated, and makes the
    // drawing's processor forget its current object when deactivated.
    void SetActive(bool active = true) override;

    // The object being edited or created.
    a2dCanvasObject* GetOriginal() const { return m_original.Get(); }

    // After an object is created, edit it at once with an object edit tool.
    void SetEditAtEnd(bool editAtEnd) { m_editatend = editAtEnd; }
    bool GetEditAtEnd() const { return m_editatend; }

protected:
    // The habitat of the drawing shown, else the canvas globals' habitat; may be none.
    a2dHabitat* GetToolHabitat() const;

    a2dCanvasObjectPtr m_original;
    bool m_editatend = false;
};
