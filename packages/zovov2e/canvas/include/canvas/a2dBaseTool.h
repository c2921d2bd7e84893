// a2dBaseTool: a tool of a tool controller, working on the objects held by its
// parent object. Its events, cursors and edit settings come later.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dToolContr.h"
#include "general/a2dSmrtPtr.h"

class a2dBaseTool : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dBaseTool);

public:
    explicit a2dBaseTool(a2dToolContr* controller = nullptr);
    ~a2dBaseTool() override;

    a2dToolContr* GetToolController() const { return m_controller.Get(); }

    // The object that holds the edited objects (and the edit copies).
    a2dCanvasObject* GetParentObject() const { return m_parentobject.Get(); }
    void SetParentObject(a2dCanvasObject* parent);

    // Takes an edit copy into the tool: the copy becomes a child of the parent object.
    virtual void AddEditobject(a2dCanvasObject* object);

protected:
    // Tools are not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // The controller owns its tools.
    a2dAutoZeroPtr<a2dToolContr> m_controller;
    a2dCanvasObjectPtr m_parentobject;
};
