// Commands on the editing settings of a drawing (current stroke and fill, layer
// groups, cursor position, the shown object, all layers of a setup) and on the style
// of one object. Each Do and Undo exchanges the value held with the one in place.
#pragma once

#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasGlobal.h"
#include "general/a2dCommand.h"
#include "general/a2dSmrtPtr.h"

#include <vector>

class a2dCanvasCommandProcessor;
class a2dCanvasObject;
class a2dDrawing;
class a2dDrawingPart;
class a2dHabitat;
class a2dLayerInfo;
class a2dLayers;

// A command of the drawing's settings; reaches the habitat through its processor.
class a2dDrawingSettingCommand : public a2dCommand
{
public:
    a2dDrawingSettingCommand(bool canUndo, const a2dCommandId& id) : a2dCommand(canUndo, id) {}

protected:
    // The processor that runs the command (asserts when it is not a drawing's).
    a2dCanvasCommandProcessor* GetDrawingProcessor() const;
    // Null without a processor, drawing or habitat.
    a2dHabitat* GetHabitat() const;
};

// The habitat's current stroke, for new objects.
class a2dCommand_SetStroke : public a2dDrawingSettingCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_SetStroke);

public:
    a2dCommand_SetStroke(const a2dStroke& stroke = a2dStroke());
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override { return Do(); }
    const a2dStroke& GetValue() const { return m_value; }

protected:
    a2dStroke m_value;
};

// The habitat's current fill, for new objects.
class a2dCommand_SetFill : public a2dDrawingSettingCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_SetFill);

public:
    a2dCommand_SetFill(const a2dFill& fill = a2dFill());
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override { return Do(); }
    const a2dFill& GetValue() const { return m_value; }

protected:
    a2dFill m_value;
};

// The colour of the habitat's current stroke.
class a2dCommand_SetStrokeColour : public a2dDrawingSettingCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_SetStrokeColour);

public:
    a2dCommand_SetStrokeColour(const wxColour& colour = *wxBLACK);
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override { return Do(); }

protected:
    wxColour m_colour;
};

// The colour of the habitat's current fill.
class a2dCommand_SetFillColour : public a2dDrawingSettingCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_SetFillColour);

public:
    a2dCommand_SetFillColour(const wxColour& colour = *wxBLACK);
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override { return Do(); }

protected:
    wxColour m_colour;
};

// Changes layer group A or B of the habitat: set (0, 1), append a layer (2, 3) or
// empty (4, 5). Not undoable; Do answers false, so no done event is sent.
class a2dCommand_SetLayerGroup : public a2dDrawingSettingCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_SetLayerGroup);

public:
    enum What
    {
        SetGroupA = 0,
        SetGroupB = 1,
        AddToGroupA = 2,
        AddToGroupB = 3,
        ClearGroupA = 4,
        ClearGroupB = 5
    };
    a2dCommand_SetLayerGroup(int what = SetGroupA, wxUint16 layer = 0, const a2dLayerGroup& group = a2dLayerGroup());
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override { return false; }

protected:
    int m_what;
    wxUint16 m_layer;
    a2dLayerGroup m_group;
};

// The habitat's cursor position (absolute or relative, cartesian or polar: x the
// angle in degrees, y the distance); the pointer follows in the active drawing part.
class a2dCommand_SetCursor : public a2dDrawingSettingCommand
{
    wxDECLARE_DYNAMIC_CLASS(a2dCommand_SetCursor);

public:
    a2dCommand_SetCursor(double x = 0.0, double y = 0.0, bool polar = false, bool relative = false);
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Moves the pointer over the active drawing part's window, if there is one.
    void WarpTo(double x, double y) const;

    double m_x;
    double m_y;
    bool m_polar;
    bool m_relative;
    double m_oldX = 0.0;
    double m_oldY = 0.0;
};

// Which object a drawing part is to show: given, by id, by name (a wildcard) or the
// first selected child of what it shows now.
struct a2dShowObjectRequest
{
    a2dSmrtPtr<a2dCanvasObject> m_object;
    int m_id = 0;
    wxString m_name;
    bool m_objectGiven = false;
    bool m_idGiven = false;
    bool m_nameGiven = false;
    bool m_selectedGiven = false;
};

// The object a drawing part shows. Not undoable through the history.
class a2dCommand_SetShowObject : public a2dDrawingSettingCommand
{
public:
    a2dCommand_SetShowObject(a2dDrawingPart* part, const a2dShowObjectRequest& request);
    ~a2dCommand_SetShowObject() override;
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override;

protected:
    a2dShowObjectRequest m_request;
    // The part may close while the command stays in the history.
    a2dAutoZeroPtr<a2dDrawingPart> m_drawingPart;
    a2dSmrtPtr<a2dCanvasObject> m_oldShown;
    a2dSmrtPtr<a2dCanvasObject> m_newShown;
};

// A group to push into: given, by name or the first selected child of the shown object.
struct a2dPushIntoRequest
{
    a2dSmrtPtr<a2dCanvasObject> m_object;
    wxString m_name;
    bool m_objectGiven = false;
    bool m_nameGiven = false;
    bool m_selectedGiven = false;
};

// Shows a group of the shown object in its place; undo goes back out.
class a2dCommand_PushInto : public a2dDrawingSettingCommand
{
public:
    a2dCommand_PushInto(a2dDrawingPart* part, const a2dPushIntoRequest& request);
    ~a2dCommand_PushInto() override;
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override;

protected:
    a2dPushIntoRequest m_request;
    a2dAutoZeroPtr<a2dDrawingPart> m_drawingPart;
    a2dSmrtPtr<a2dCanvasObject> m_previous;
    a2dSmrtPtr<a2dCanvasObject> m_group;
};

// One property of every layer of a setup: visible (0), selectable (1), read (2) or
// filled (3).
class a2dCommand_SetLayersProperty : public a2dDrawingSettingCommand
{
public:
    a2dCommand_SetLayersProperty(a2dLayers* layers, int what, bool value);
    ~a2dCommand_SetLayersProperty() override;
    static const a2dCommandId& Id();
    bool Do() override;
    bool Undo() override;

protected:
    bool Get(a2dLayerInfo* layer) const;
    void Set(a2dLayerInfo* layer, bool value) const;
    void Announce() const;

    bool m_value;
    std::vector<bool> m_oldValues;
    int m_what;
    a2dSmrtPtr<a2dLayers> m_layers;
};

// A new fill, stroke or both for one object (a null style leaves that one alone).
class a2dCommand_ChangeCanvasObjectStyle : public a2dCommand
{
public:
    a2dCommand_ChangeCanvasObjectStyle(a2dCanvasObject* object, const a2dFill& fill);
    a2dCommand_ChangeCanvasObjectStyle(a2dCanvasObject* object, const a2dStroke& stroke);
    a2dCommand_ChangeCanvasObjectStyle(a2dCanvasObject* object, const a2dFill& fill, const a2dStroke& stroke);
    ~a2dCommand_ChangeCanvasObjectStyle() override;
    bool Do() override;
    bool Undo() override { return Do(); }

protected:
    a2dSmrtPtr<a2dCanvasObject> m_object;
    a2dFill m_fill;
    a2dStroke m_stroke;
    // Which styles the command swaps; the object's own may be the null style.
    bool m_changesFill = false;
    bool m_changesStroke = false;
};
