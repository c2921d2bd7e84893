// a2dConnectionGenerator: decides how pins are connected. It answers which pin class a
// pin or wire end takes for a connect task, creates the connecting object (a wire)
// between two pins and lets objects generate pins where a wire could join them.
// Routing, the generator variants and the pin walkers come later.
#pragma once

#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

class a2dCanvasObject;
class a2dPin;
class a2dPinClass;
class a2dWirePolylineL;

// The situations in which a pin class is asked for.
enum a2dConnectTask : int
{
    a2dConnectTask_None = 0,
    a2dConnectTask_WireEndAtPoint = 1, // a wire end looks for a pin near a point
    a2dConnectTask_Search2 = 2,
    a2dConnectTask_Search3 = 3,
    a2dConnectTask_Search4 = 4,
    a2dConnectTask_StartWire = 5,      // a new wire is about to start at a point
    a2dConnectTask_DragWireEnd = 6,    // the free end of a wire being drawn is dragged
    a2dConnectTask_SearchClass = 7,
    a2dConnectTask_PinsNearPin = 8,    // pins near a given pin that may join it
    a2dConnectTask_PinsNearPin9 = 9,
    a2dConnectTask_MayConnect = 10,    // may two pins be joined
};

class a2dConnectionGenerator : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dConnectionGenerator);

public:
    a2dConnectionGenerator();
    a2dConnectionGenerator(const a2dConnectionGenerator& other, CloneOptions options = clone_flat,
                           a2dRefMap* refs = nullptr);
    ~a2dConnectionGenerator() override;

    // A new wire in parent from pinThis to pinOther, its end pins joined to them; an end
    // without a pin gets an unconnected pin of its own. Null, nothing changed, when no
    // connecting object fits the classes. With undo every change is a command of the
    // parent's drawing.
    virtual a2dCanvasObject* CreateConnectObject(a2dCanvasObject* parent, a2dPin* pinThis,
                                                 a2dPin* pinOther, bool undo = false);
    // The template that would join pins of the two classes; the base has one plain wire.
    virtual a2dCanvasObject* GetConnectObjectForPinClasses(a2dCanvasObject* objectThis,
                                                           a2dPinClass* pinClassThis,
                                                           a2dCanvasObject* objectOther,
                                                           a2dPinClass* pinClassOther);
    // Lets object generate pins through its own GeneratePins.
    virtual bool GeneratePins(a2dCanvasObject* object, a2dPinClass* pinClass, a2dConnectTask task,
                              double x, double y, double margin = 0.0);
    // The pin class the task asks for (see the source for the answers of the base).
    virtual a2dPinClass* GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task,
                                            a2dCanvasObject* object = nullptr,
                                            a2dPinClass* otherPinClass = nullptr,
                                            a2dPin* otherPin = nullptr);

    // The first pin in root's tree (pin's own object and objects taken out of
    // connecting excepted) within a box of +- margin around pin, in root's frame, that
    // pin may be joined to; null when there is none. depth is not used.
    virtual a2dPin* SearchPinForPin(a2dCanvasObject* root, a2dPin* pin, int depth, double margin);

    // True: any object may generate pins; false: only wires.
    bool GetGeneratePinsOnAnyObject() const { return m_generatePinsOnAnyObject; }
    void SetGeneratePinsOnAnyObject(bool value) { m_generatePinsOnAnyObject = value; }
    // The wire that CreateConnectObject copies; a plain wire until one is set.
    a2dWirePolylineL* GetTemplateWire();
    void SetTemplateWire(a2dWirePolylineL* wire);

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    bool m_generatePinsOnAnyObject = true;
    a2dSmrtPtr<a2dWirePolylineL> m_templateWire;
};
