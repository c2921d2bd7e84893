// Undoable commands on canvas objects and pins, submitted to the drawing's command
// processor. The other commands of the drawing come later.
#pragma once

#include "artbase/a2dFont.h"
#include "artbase/a2dVertexList.h"
#include "canvas/a2dCanvasObject.h"
#include "general/a2dCommand.h"
#include "general/a2dPropertyCommands.h"

#include <memory>

class a2dCanvasObjectList;
class a2dPin;
class a2dSLine;
class a2dText;

// Sets one property of a canvas object.
class a2dCommand_SetCanvasProperty : public a2dCommand_SetProperty
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_SetCanvasProperty);

public:
    a2dCommand_SetCanvasProperty() = default;
    a2dCommand_SetCanvasProperty(a2dObject* object, a2dNamedProperty* property);
    // Each form builds a new property of the id's kind from the value and holds it;
    // a null id gives a command that holds nothing and changes nothing.
    a2dCommand_SetCanvasProperty(a2dObject* object, const a2dPropertyIdCanvasObject* id,
                                 a2dCanvasObject* value);
    // The matrix of an object is its PROPID_TransformMatrix.
    a2dCommand_SetCanvasProperty(a2dObject* object, const a2dPropertyIdMatrix* id,
                                 const a2dAffineMatrix& matrix);
    a2dCommand_SetCanvasProperty(a2dObject* object, const a2dPropertyIdPoint2D* id,
                                 const wxPoint2DDouble& point, int index, bool flag);
    a2dCommand_SetCanvasProperty(a2dObject* object, const a2dPropertyIdFill* id, const a2dFill& fill);
    a2dCommand_SetCanvasProperty(a2dObject* object, const a2dPropertyIdStroke* id, const a2dStroke& stroke);
    a2dCommand_SetCanvasProperty(const a2dCommand_SetCanvasProperty& other) = default;

    // The command as a template without an object: a copy for object with its own
    // clone of the held property.
    a2dCommand* CloneAndBind(a2dObject* object) override;

    // A property that writes a field directly leaves the box as it was: both set the
    // object pending, so that its box and drawing follow the value.
    bool Do() override;
    bool Undo() override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
};

// Moves one end point of a line; undo puts the old point back. With world the points are
// in the line's parent frame, else in its own.
class a2dCommand_MovePoint : public a2dCommand
{
public:
    a2dCommand_MovePoint(a2dSLine* line, double x, double y, bool start, bool world = false);
    ~a2dCommand_MovePoint() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

protected:
    a2dSmrtPtr<a2dSLine> m_line;
    double m_x;
    double m_y;
    bool m_start;
    bool m_world;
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
    // Off: submitting the command sends no busy begin and end events.
    void SetSendBusyEvent(bool send) { m_sendBusyEvent = send; }

protected:
    a2dCanvasObjectPtr m_canvasobject;
    a2dCanvasObjectPtr m_parent;
};

// Takes a child out of its parent (the delete of a drawing). When submitted it first
// hands the object's connections to the wires that met at its pins, disconnects it and
// lets those wires clean up, each change a command of its own before this one.
class a2dCommand_ReleaseObject : public a2dCommand
{
public:
    // allParents false: only parent drops the object, other parents keep it.
    a2dCommand_ReleaseObject(a2dCanvasObject* parent, a2dCanvasObject* object, bool allParents = true);
    ~a2dCommand_ReleaseObject() override;

    static const a2dCommandId& Id();

    bool PreDo() override;
    // Flags the object for release; the parent drops it at its next update.
    bool Do() override;
    // Puts the object back where it was.
    bool Undo() override;

    a2dCanvasObject* GetObject() const { return m_canvasobject.Get(); }

protected:
    a2dCanvasObjectPtr m_canvasobject;
    a2dCanvasObjectPtr m_parent;
    int m_index = 0;
    bool m_allParents;
    // The Parent property the object had before Do (allParents false), for Undo.
    a2dSmrtPtr<a2dNamedProperty> m_formerParent;
};

// ----------------------------------------------------------------------------
// adding many, replacing and moving children
// ----------------------------------------------------------------------------

// Appends the objects of a list (shared, not copied) to a parent; undo unlinks every
// entry of the parent that holds one of them at once.
class a2dCommand_AddObjects : public a2dCommand
{
public:
    a2dCommand_AddObjects(a2dCanvasObject* parent, const a2dCanvasObjectList& objects);
    ~a2dCommand_AddObjects() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

protected:
    a2dSmrtPtr<a2dCanvasObject> m_parent;
    std::unique_ptr<a2dCanvasObjectList> m_objects;
};

// Puts a replacement in the place of a child; undo puts the child back.
class a2dCommand_ReplaceObject : public a2dCommand
{
public:
    a2dCommand_ReplaceObject(a2dCanvasObject* parent, a2dCanvasObject* object, a2dCanvasObject* replacement);
    ~a2dCommand_ReplaceObject() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

    // The object now in the list's place.
    a2dCanvasObject* GetObject() const { return m_canvasobject.Get(); }

protected:
    a2dCanvasObjectPtr m_canvasobject;
    a2dCanvasObjectPtr m_replacement;
    a2dCanvasObjectPtr m_parent;
};

// Moves a child from one parent to the end of another; undo puts it back at its
// former place.
class a2dCommand_MoveObject : public a2dCommand
{
public:
    a2dCommand_MoveObject(a2dCanvasObject* source, a2dCanvasObject* target, a2dCanvasObject* object);
    ~a2dCommand_MoveObject() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

protected:
    a2dCanvasObjectPtr m_canvasobject;
    a2dCanvasObjectPtr m_source;
    a2dCanvasObjectPtr m_target;
    int m_index = 0;
    // Whether Do found the object in the source list, so that Undo gives it back.
    bool m_found = false;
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

class a2dPolygonL;
class a2dLineSegment;
class a2dVertexList;

// Moves one vertex of a polygon or polyline; undo moves it back.
class a2dCommand_MoveSegment : public a2dCommand
{
public:
    // object must be an a2dPolygonL (or derived); fromWorld: (x, y) in its parent's
    // coordinates.
    a2dCommand_MoveSegment(a2dCanvasObject* object, double x, double y, a2dLineSegment* segment,
                           bool fromWorld = false);
    // The vertex at index of the object's list, looked up now.
    a2dCommand_MoveSegment(a2dCanvasObject* object, double x, double y, int index, bool fromWorld);
    ~a2dCommand_MoveSegment() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

protected:
    a2dSmrtPtr<a2dPolygonL> m_object;
    a2dSmrtPtr<a2dLineSegment> m_segment;
    double m_x;
    double m_y;
    bool m_fromWorld;
};

// Moves the middle point of an arc vertex; undo moves it back.
class a2dCommand_MoveMidSegment : public a2dCommand
{
public:
    a2dCommand_MoveMidSegment(a2dCanvasObject* object, double x2, double y2, a2dLineSegment* segment,
                              bool fromWorld = false);
    // The vertex at index of the object's list, looked up now.
    a2dCommand_MoveMidSegment(a2dCanvasObject* object, double x2, double y2, int index, bool fromWorld);
    ~a2dCommand_MoveMidSegment() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

protected:
    a2dSmrtPtr<a2dPolygonL> m_object;
    a2dSmrtPtr<a2dLineSegment> m_segment;
    double m_x;
    double m_y;
    bool m_fromWorld;
};

// Inserts a new vertex before another (none: appended); undo takes it out again and a
// redo puts the same vertex back.
class a2dCommand_AddPoint : public a2dCommand
{
public:
    a2dCommand_AddPoint(a2dCanvasObject* object, double x, double y, a2dLineSegment* before,
                        bool fromWorld = false);
    // In front of the vertex at index (looked up now); -1 appends.
    a2dCommand_AddPoint(a2dCanvasObject* object, double x, double y, int index, bool fromWorld);
    ~a2dCommand_AddPoint() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

    a2dLineSegment* GetAddedSegment() const { return m_added.Get(); }

protected:
    a2dSmrtPtr<a2dPolygonL> m_object;
    a2dSmrtPtr<a2dLineSegment> m_before;
    a2dSmrtPtr<a2dLineSegment> m_added;
    double m_x;
    double m_y;
    bool m_fromWorld;
};

// Removes a vertex, given itself or by its index (-1: the last); undo puts the same
// vertex back where it was.
class a2dCommand_RemoveSegment : public a2dCommand
{
public:
    a2dCommand_RemoveSegment(a2dPolygonL* object, a2dLineSegment* segment);
    a2dCommand_RemoveSegment(a2dPolygonL* object, int index);
    ~a2dCommand_RemoveSegment() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

protected:
    a2dSmrtPtr<a2dPolygonL> m_object;
    a2dSmrtPtr<a2dLineSegment> m_segment;
    int m_index;
};

// Gives a polygon or polyline another vertex list; undo gives the previous one back.
class a2dCommand_SetSegments : public a2dCommand
{
public:
    // The list itself is kept; with parentCoordinates its points are in the object's
    // parent's coordinates and are mapped into the object's own, in place.
    a2dCommand_SetSegments(a2dPolygonL* object, a2dVertexList* segments, bool parentCoordinates = false);
    ~a2dCommand_SetSegments() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

protected:
    a2dSmrtPtr<a2dPolygonL> m_object;
    a2dSmrtPtr<a2dVertexList> m_segments;
};

// Gives a text another text, caret, font, line spacing and text flags, and an alignment
// unless it is -1; undo gives the previous ones back (the same exchange).
class a2dCommand_ChangeText : public a2dCommand
{
public:
    a2dCommand_ChangeText(a2dText* object, const wxString& text, int caret, const a2dFont& font,
                          double linespace, wxUint32 textflags, int alignment = -1);
    ~a2dCommand_ChangeText() override;

    static const a2dCommandId& Id();

    bool Do() override;
    bool Undo() override;

    a2dText* GetObject() const { return m_object.Get(); }

protected:
    a2dSmrtPtr<a2dText> m_object;
    wxString m_text;
    int m_caret;
    a2dFont m_font;
    double m_linespace;
    wxUint32 m_textflags;
    int m_alignment;
};
