// a2dConnectionGenerator: decides how pins are connected. It answers which pin class a
// pin or wire end takes for a connect task, chooses the template wire that joins two
// pins and in which direction, creates that wire, lets objects generate pins where a
// wire could join them, finds pins to join through the pin walkers, and holds the
// settings and lists with which the wires of moved objects are rerouted. The variants
// below bring their own pin classes, partner tables and template wires. The reroute
// cycle and its routing grid come later.
#pragma once

#include <map>
#include <vector>

#include "canvas/a2dCanvasObjectFlags.h"
#include "canvas/a2dCanvasObjectList.h"
#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

class a2dBaseTool;
class a2dCanvasObject;
class a2dDrawingPart;
class a2dPin;
class a2dPinClass;
class a2dPort;
class a2dRefMap;
class a2dRouteData;
class a2dVertexList;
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

// How wires are rerouted while the objects they join move.
enum a2dRouteMethod : int
{
    StraightSegment = 0,
    StraightEndSegment = 1,
    GridRouting = 2,
    StraightEndSegmentUnlessPins = 3,
    StraightSegmentUnlessPins = 4,
    ManhattanSegments = 5,
    ManhattanEndSegments = 6,
    ManhattanEndSegmentsStay = 7,
    ManhattanEndSegmentsConvertAndStay = 8,
};

class a2dConnectionGenerator : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dConnectionGenerator);

public:
    // The template wire is magenta, two pixels, solid, "standard" at both ends.
    a2dConnectionGenerator();
    ~a2dConnectionGenerator() override;

    // A clone of the template wire in parent from pinThis to pinOther (either may be
    // null), its end pins joined to them and its direction chosen by the pin classes.
    // Null, nothing changed, when no direction fits. With undo every step is its own
    // command of the parent's drawing; without a command processor the changes are
    // made directly.
    virtual a2dCanvasObject* CreateConnectObject(a2dCanvasObject* parent, a2dPin* pinThis,
                                                 a2dPin* pinOther, bool undo = false);
    // The template if it joins the classes in one direction or the other (m_reverse
    // tells which); null when neither fits.
    virtual a2dCanvasObject* GetConnectObjectForPinClasses(a2dCanvasObject* objectThis,
                                                           a2dPinClass* pinClassThis,
                                                           a2dCanvasObject* objectOther,
                                                           a2dPinClass* pinClassOther);
    // Pin states of object's children before and after an interactive connect task.
    virtual void SetPinsToBeginState(a2dCanvasObject* object,
                                     a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    virtual void SetPinsToEndState(a2dCanvasObject* object,
                                   a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    // Lets object generate pins through its own GeneratePins.
    virtual bool GeneratePins(a2dCanvasObject* object, a2dPinClass* pinClass, a2dConnectTask task,
                              double x, double y, double margin = 0.0);
    // The pin class the task asks for (see the source for the answers of the base).
    virtual a2dPinClass* GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task,
                                            a2dCanvasObject* object = nullptr,
                                            a2dPinClass* otherPinClass = nullptr,
                                            a2dPin* otherPin = nullptr);
    // A port named "1" at the pin's absolute position, of the pin's class.
    virtual a2dPort* CreatePortAtPin(a2dPin* pin, a2dPin* other = nullptr);
    // The object, or its children when it is the object part shows, generate pins at
    // (x, y) for the class and task.
    virtual bool GeneratePinsToConnect(a2dDrawingPart* part, a2dCanvasObject* object, a2dPinClass* pinClass,
                                       a2dConnectTask task, double x, double y,
                                       a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    // The first pin of object's children other than pin within margin of it that may
    // join it; null when there is none.
    virtual a2dPin* FindPinsToConnectToPin(a2dCanvasObject* object, a2dPin* pin, a2dConnectTask task,
                                           double margin,
                                           a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    // The first pin of object's children within margin of (x, y) that takes a wire end
    // of pinClass; the class the end takes there is left in m_returnPinClass.
    virtual a2dPin* FindPinsToConnect(a2dCanvasObject* object, double x, double y, a2dPinClass* pinClass,
                                      double margin, a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    // While object, a child of parent, is dragged, its siblings generate pins where its
    // pins could join them.
    virtual bool GeneratePinsToConnectObject(a2dDrawingPart* part, a2dCanvasObject* parent,
                                             a2dCanvasObject* object, a2dPinClass* pinClass = nullptr,
                                             a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);
    // Joins the pins of object, a child of parent, to the pins of its siblings lying on
    // them within margin, directly or through a new wire.
    virtual bool ConnectToPinsObject(a2dCanvasObject* parent, a2dCanvasObject* object, double margin,
                                     a2dPinClass* pinClass = nullptr,
                                     a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL);

    // The first pin in root's tree (pin's own object and objects taken out of
    // connecting excepted) within a box of +- margin around pin, in root's frame, that
    // pin may be joined to; null when there is none. depth is not used.
    virtual a2dPin* SearchPinForPin(a2dCanvasObject* root, a2dPin* pin, int depth, double margin);

    // --- the template wire
    a2dCanvasObject* GetConnectObject() const { return m_connectObject.Get(); }
    void SetConnectObject(a2dCanvasObject* object);
    // Whether the last template choice lays the wire from the second pin to the first.
    bool GetReverse() const { return m_reverse; }

    // --- route method
    a2dRouteMethod GetRouteMethod() const { return m_routeMethod; }
    void SetRouteMethod(a2dRouteMethod method) { m_routeMethod = method; }
    // Its name; a value outside the methods reads "GridRouting".
    wxString GetRouteMethodName() const;
    static wxString GetRouteMethodName(int method);
    // The next method of the cycle the "R" key walks.
    void NextRouteMethod();

    // --- wires to reroute
    // Appends every object of wires; parent is the object whose children they are.
    void SetRerouteWires(const a2dCanvasObjectList& wires, a2dCanvasObject* parent);
    // Appends object when it is a connecting object.
    void AddRerouteWire(a2dCanvasObject* object, a2dCanvasObject* parent);
    a2dCanvasObjectList& GetRerouteWires() { return m_wiresToReroute; }
    a2dCanvasObjectList& GetRoutedWires() { return m_routedWires; }
    a2dCanvasObject* GetParent() const { return m_parent; }
    a2dRouteData* GetRouteData() const { return m_routeData.Get(); }

    // --- the reroute cycle: prepare when a drag starts, RerouteWires(false, true) on
    // every drag step, RerouteWires(true, true) when it ends
    // Collects the wires joined to objects (children of parent), replaces direct joins
    // of them by wires when createWires, and makes the routed copies; the three flags
    // steer FindConnectedWires. tool (may be null) shows the copies; refs re-links
    // the copies' connections.
    void PrepareForRerouteWiresOfObjects(a2dCanvasObject* parent, const a2dCanvasObjectList& objects,
                                         bool walkWires, bool selectedEnds, bool stopAtSelectedWire,
                                         bool createWires, a2dBaseTool* tool, a2dRefMap* refs);
    void PrepareRewire(a2dCanvasObject* parent, const a2dCanvasObjectList& objects, bool walkWires,
                       bool selectedEnds, bool stopAtSelectedWire, bool createWires, a2dBaseTool* tool,
                       a2dRefMap* refs)
    {
        PrepareForRerouteWiresOfObjects(parent, objects, walkWires, selectedEnds, stopAtSelectedWire, createWires,
                                        tool, refs);
    }
    // Joins of the objects' pins that would not follow by themselves get wires of
    // their own (see the source for which). skipSelected leaves partners whose
    // object is selected: it moves along.
    void CreateWiresOnPins(a2dCanvasObject* parent, const a2dCanvasObjectList& objects, bool undo,
                           bool skipSelected);
    // The routed wires of m_wiresToReroute: edit copies with wire ends standing for
    // the partners that stay, or the wires themselves with m_noEditCopies.
    void PrepareForRerouteWires(a2dBaseTool* tool, a2dRefMap* refs);
    // Brings the routed wires to their moved pins by the route method (on a drag step
    // only with m_rerouteOnDrag); final writes them back to the drawing's wires
    // through commands and ends the cycle. reset: every grid route starts from the
    // wires of the drawing.
    void RerouteWires(bool final, bool reset = true);
    // The routed copies take the vertices and pin places of their wires again.
    void ResetPositionsToOrignals();
    // Tidies the wires to reroute: loose inner pins go, and with removeZero wires of
    // no length between two single joins.
    void OptimizeRerouteWires(bool removeZero);
    // After objects (children of parent) were moved by program: their wires follow,
    // undoably.
    void RerouteWiresOfMovedObjects(a2dCanvasObject* parent, const a2dCanvasObjectList& objects);
    // Joins the chosen end pins of wire to coinciding pins of m_parent's children.
    void AutoConnectWireEnds(a2dWirePolylineL* wire, bool atBegin, bool atEnd);

    // --- the grid route method
    // Orders the routed wires (a wire hanging on another's middle is routed after it)
    // and builds the routing grid over m_parent's children.
    void PrepareGridRoute();
    // Routes wire once in the present grid; changed is set when a pin moved.
    void RerouteWire(a2dWirePolylineL* wire, bool& changed);

    // --- settings
    bool GetRerouteOnDrag() const { return m_rerouteOnDrag; }
    void SetRerouteOnDrag(bool value) { m_rerouteOnDrag = value; }
    // True: any object may generate pins; false: only wires.
    bool GetGeneratePinsOnAnyObject() const { return m_generatePinsOnAnyObject; }
    void SetGeneratePinsOnAnyObject(bool value) { m_generatePinsOnAnyObject = value; }
    bool GetJoinReversedWires() const { return m_joinReversedWires; }
    void SetJoinReversedWires(bool value) { m_joinReversedWires = value; }
    bool GetNoEditCopies() const { return m_noEditCopies; }
    void SetNoEditCopies(bool value) { m_noEditCopies = value; }
    bool GetSendBusyEvents() const { return m_sendBusyEvents; }
    void SetSendBusyEvents(bool value) { m_sendBusyEvents = value; }
    double GetManhattanDistance() const { return m_manhattanDistance; }
    void SetManhattanDistance(double distance) { m_manhattanDistance = distance; }
    a2dPinClass* GetReturnPinClass() const { return m_returnPinClass; }
    a2dPinClass* GetReturnPinClass2() const { return m_returnPinClass2; }
    // For the application; the kit does not read it.
    a2dPinClass* GetPinClassExtra() const { return m_pinClassExtra; }
    void SetPinClassExtra(a2dPinClass* pinClass) { m_pinClassExtra = pinClass; }

    // Generators are not stored.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

protected:
    // Generators are never cloned: null.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // A template wire for the variants: stroke of colour, width in pixels and style,
    // the two end classes, and an arrow at its end.
    static a2dWirePolylineL* MakeTemplateWire(const wxColour& colour, int width, int style,
                                              a2dPinClass* beginClass, a2dPinClass* endClass, bool arrow);
public:
    // A class of a variant: it may connect to the classes at connect1 and connect2 of
    // the same list (-1: none), and its partner for tasks 1 and 8 is at partner.
    struct PinClassRule
    {
        const wchar_t* name;
        int connect1;
        int connect2;
        int partner;
    };

protected:
    // New classes of the process whose generator this is, in the global list.
    a2dPinClass* NewPinClass(const wxString& name);
    std::vector<a2dPinClass*> MakePinClasses(const std::vector<PinClassRule>& rules);
    // The answers of the variants: tasks 5, 6 and 10 as the base, 1 and 8 the partner
    // from m_partners, every other task null.
    a2dPinClass* PartnerForTask(a2dPinClass* pinClass, a2dConnectTask task);

    a2dCanvasObjectList m_wiresToReroute;
    a2dCanvasObjectList m_routedWires;
    bool m_rerouteOnDrag = true;
    a2dRouteMethod m_routeMethod = GridRouting;
    a2dSmrtPtr<a2dCanvasObject> m_connectObject;
    a2dPinClass* m_returnPinClass = nullptr;
    a2dPinClass* m_returnPinClass2 = nullptr;
    a2dPinClass* m_pinClassExtra = nullptr;
    bool m_reverse = false;
    bool m_joinReversedWires = true;
    bool m_generatePinsOnAnyObject = true;
    double m_manhattanDistance = 100.0;
    bool m_sendBusyEvents = true;
    // The routing grid of the present grid reroute.
    a2dSmrtPtr<a2dRouteData> m_routeData;
    // Not owned.
    a2dCanvasObject* m_parent = nullptr;
    bool m_noEditCopies = false;
    // Partner classes of the variants for tasks 1 and 8.
    std::map<a2dPinClass*, a2dPinClass*> m_partners;

private:
    // The route methods (a2dConnectionGeneratorRoute.cpp).
    void RouteWiresByMethod(bool final, bool reset);
    void RouteByPasses();
    // The vertex edit of the method for pin of wire, whose partner moved; clearance is
    // the growing distance of the Manhattan rebuilds, tagsRemoved tells the Manhattan
    // end method that vertices it had added went before.
    void EditVertices(a2dWirePolylineL* wire, a2dPin* pin, a2dPin* partner, double& clearance,
                      bool tagsRemoved = false);
    // The commit of RerouteWires.
    void CommitRoutedWires();
};

// Takes from refs the connected pins of pin other than keep, so that copies made
// through refs do not link to them.
void RemoveRefsNotThis(a2dRefMap& refs, a2dPin* pin, a2dPin* keep);

// "input" joins "output"; wires run from an output (their "begin", class "input") to
// an input (their "end", class "output").
class a2dConnectionGeneratorInOut : public a2dConnectionGenerator
{
    wxDECLARE_DYNAMIC_CLASS(a2dConnectionGeneratorInOut);

public:
    a2dConnectionGeneratorInOut();
    a2dPinClass* GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task, a2dCanvasObject* object = nullptr,
                                    a2dPinClass* otherPinClass = nullptr, a2dPin* otherPin = nullptr) override;

    // The classes of the last construction.
    static a2dPinClass* Input;
    static a2dPinClass* Output;
};

// "object" pins join "wire" pins.
class a2dConnectionGeneratorObjectWire : public a2dConnectionGenerator
{
    wxDECLARE_DYNAMIC_CLASS(a2dConnectionGeneratorObjectWire);

public:
    a2dConnectionGeneratorObjectWire();
    a2dPinClass* GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task, a2dCanvasObject* object = nullptr,
                                    a2dPinClass* otherPinClass = nullptr, a2dPin* otherPin = nullptr) override;

    static a2dPinClass* Object;
    static a2dPinClass* Wire;
};

// Inputs and outputs of objects and of wires, each joining the opposite direction.
class a2dConnectionGeneratorDirectedFlow : public a2dConnectionGenerator
{
    wxDECLARE_DYNAMIC_CLASS(a2dConnectionGeneratorDirectedFlow);

public:
    a2dConnectionGeneratorDirectedFlow();
    a2dPinClass* GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task, a2dCanvasObject* object = nullptr,
                                    a2dPinClass* otherPinClass = nullptr, a2dPin* otherPin = nullptr) override;

    static a2dPinClass* ObjectInput;
    static a2dPinClass* ObjectOutput;
    static a2dPinClass* WireInput;
    static a2dPinClass* WireOutput;
};

// Two directed flows that never join each other, each with its own template wire.
class a2dConnectionGeneratorTwoFlow : public a2dConnectionGenerator
{
    wxDECLARE_DYNAMIC_CLASS(a2dConnectionGeneratorTwoFlow);

public:
    a2dConnectionGeneratorTwoFlow();
    ~a2dConnectionGeneratorTwoFlow() override;
    a2dPinClass* GetPinClassForTask(a2dPinClass* pinClass, a2dConnectTask task, a2dCanvasObject* object = nullptr,
                                    a2dPinClass* otherPinClass = nullptr, a2dPin* otherPin = nullptr) override;
    // Flow A pins take the flow A template, everything else that of flow B.
    a2dCanvasObject* CreateConnectObject(a2dCanvasObject* parent, a2dPin* pinThis, a2dPin* pinOther,
                                         bool undo = false) override;

    a2dCanvasObject* GetConnectObjectFlowB() const { return m_connectObjectFlowB.Get(); }
    void SetConnectObjectFlowB(a2dCanvasObject* object) { m_connectObjectFlowB = object; }

    static a2dPinClass* FlowAinput;
    static a2dPinClass* FlowAoutput;
    static a2dPinClass* FlowAwireinput;
    static a2dPinClass* FlowAwireoutput;
    static a2dPinClass* FlowBinput;
    static a2dPinClass* FlowBoutput;
    static a2dPinClass* FlowBwireinput;
    static a2dPinClass* FlowBwireoutput;

protected:
    a2dSmrtPtr<a2dCanvasObject> m_connectObjectFlowB;
};
