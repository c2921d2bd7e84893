// a2dObjectEditTool: edits one object through its edit copy and handles;
// a2dRecursiveEditTool and a2dMultiEditTool edit nested and several objects. The
// edit copy, handles, busy mode and events come later.
#pragma once

#include "canvas/a2dStTool.h"

class a2dObjectEditTool : public a2dStTool
{
    wxDECLARE_CLASS(a2dObjectEditTool);

public:
    // One-shot; a click on empty space stops it when stopOnEmptyClick is set.
    explicit a2dObjectEditTool(a2dStToolContr* controller, wxUint16 editmode = 1, bool stopOnEmptyClick = true);
    bool IsInterruptible() const override { return true; }

    // Takes object as the object edited.
    virtual void StartToEdit(a2dCanvasObject* object);
    wxUint16 GetEditMode() const { return m_editmode; }
    bool GetStopOnEmptyClick() const { return m_stopOnEmptyClick; }

protected:
    wxUint16 m_editmode;
    bool m_stopOnEmptyClick;
};

class a2dRecursiveEditTool : public a2dObjectEditTool
{
    wxDECLARE_CLASS(a2dRecursiveEditTool);

public:
    explicit a2dRecursiveEditTool(a2dStToolContr* controller, wxUint16 editmode = 1, bool stopOnEmptyClick = true);
};

class a2dMultiEditTool : public a2dObjectEditTool
{
    wxDECLARE_CLASS(a2dMultiEditTool);

public:
    explicit a2dMultiEditTool(a2dStToolContr* controller);
};
