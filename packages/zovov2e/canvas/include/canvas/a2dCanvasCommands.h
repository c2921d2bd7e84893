// Undoable commands on canvas objects and pins, submitted to the drawing's command
// processor. The other commands of the drawing come later.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "general/a2dCommand.h"
#include "general/a2dPropertyCommands.h"

class a2dPin;

// Sets one property of a canvas object.
class a2dCommand_SetCanvasProperty : public a2dCommand_SetProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_SetCanvasProperty);

public:
    a2dCommand_SetCanvasProperty() = default;
    a2dCommand_SetCanvasProperty(a2dCanvasObject* object, a2dNamedProperty* property);
    // Sets the object's matrix property (PROPID_TransformMatrix) to matrix.
    a2dCommand_SetCanvasProperty(a2dCanvasObject* object, const a2dPropertyIdMatrix* id,
                                 const a2dAffineMatrix& matrix);
    a2dCommand_SetCanvasProperty(const a2dCommand_SetCanvasProperty& other) = default;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};

// Adds a child object to a parent; undo flags it for release again.
class a2dCommand_AddObject : public a2dCommand
{
public:
    a2dCommand_AddObject(a2dCanvasObject* parent, a2dCanvasObject* object);
    ~a2dCommand_AddObject() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

    a2dCanvasObject* GetObject() const { return m_canvasobject.Get(); }
    a2dCanvasObject* GetParentObject() const { return m_parent.Get(); }

protected:
    a2dCanvasObjectPtr m_canvasobject;
    a2dCanvasObjectPtr m_parent;
};

// Connects two pins; undo disconnects them.
class a2dCommand_ConnectPins : public a2dCommand
{
public:
    a2dCommand_ConnectPins(a2dPin* pin1, a2dPin* pin2);
    ~a2dCommand_ConnectPins() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

protected:
    a2dSmrtPtr<a2dPin> m_pin1;
    a2dSmrtPtr<a2dPin> m_pin2;
};

// Disconnects two pins; undo connects them again.
class a2dCommand_DisConnectPins : public a2dCommand
{
public:
    a2dCommand_DisConnectPins(a2dPin* pin1, a2dPin* pin2);
    a2dCommand_DisConnectPins(const a2dCommand_DisConnectPins& other);
    ~a2dCommand_DisConnectPins() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dSmrtPtr<a2dPin> m_pin1;
    a2dSmrtPtr<a2dPin> m_pin2;
};
