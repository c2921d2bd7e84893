// The pin-connection walkers of the connection generator. Each works on the direct
// children of one parent (and the pins among their children), never deeper: find the
// pins near a point or near a pin that may take a wire end, let objects generate pins
// where a wire could join them, join the pins of a moved object to the pins now lying
// on them, and reset the pins' render states around an editing task.
#pragma once

#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dWalker_FilterCanvasObjects.h"

class a2dIterC;
class a2dPin;
class a2dPinClass;

class a2dWalker_FindPinsToConnect : public a2dWalker_FilterCanvasObjects
{
public:
    a2dWalker_FindPinsToConnect(a2dCanvasObjectFlagsMask mask, a2dPinClass* pinClass, a2dConnectTask task,
                                double x, double y, double margin);

    // Releases the found pins.
    void Initialize() override { m_foundPins.clear(); }
    // True once a pin was found.
    bool Start(a2dCanvasObject* parent);

    double m_x;
    double m_y;
    // The class of the wire end that looks for a partner; may be null.
    a2dPinClass* m_pinClass;
    // The answer of the last GetPinClassForTask of tasks 1 to 4.
    a2dPinClass* m_resultPinClass = nullptr;
    a2dCanvasObjectList m_foundPins;
    double m_margin;
    bool m_stopAtFirst = false;
    a2dConnectTask m_task;
};

class a2dWalker_FindPinsToConnectToPin : public a2dWalker_FilterCanvasObjects
{
public:
    a2dWalker_FindPinsToConnectToPin(a2dCanvasObjectFlagsMask mask, a2dPin* pin, a2dConnectTask task,
                                     double margin);

    void Initialize() override { m_foundPins.clear(); }
    // Also true when a candidate child was looked at; the caller reads m_foundPins.
    bool Start(a2dCanvasObject* parent);

    // Not owned.
    a2dPin* m_pin;
    a2dCanvasObjectList m_foundPins;
    double m_margin;
    a2dConnectTask m_task;
    bool m_stopAtFirst = false;
};

class a2dWalker_GeneratePinsToConnect : public a2dWalker_FilterCanvasObjects
{
public:
    a2dWalker_GeneratePinsToConnect(a2dCanvasObjectFlagsMask mask, a2dPinClass* pinClass,
                                    a2dConnectTask task, double x, double y);

    void Initialize() override {}
    // The object itself, or with children each of its direct children, generates pins
    // at (m_x, m_y) when hit there; true once an object passed the tests.
    bool Start(a2dIterC& ic, a2dCanvasObject* object, bool children);

    double m_x;
    double m_y;
    a2dPinClass* m_pinClass;
    a2dIterC* m_iterContext = nullptr;
    a2dConnectTask m_task;

protected:
    void Generate(a2dIterC& ic, a2dCanvasObject* candidate, double margin);
};

class a2dWalker_GeneratePinsToConnectObject : public a2dWalker_FilterCanvasObjects
{
public:
    a2dWalker_GeneratePinsToConnectObject(a2dCanvasObjectFlagsMask mask, a2dCanvasObject* object,
                                          a2dConnectTask task);

    void Initialize() override {}
    // While m_object, a child of parent, is dragged: its neighbours generate pins where
    // its pins could join them, and those pins of m_object show Connectable.
    bool Start(a2dIterC& ic, a2dCanvasObject* parent);

    // Not owned.
    a2dCanvasObject* m_object;
    a2dIterC* m_iterContext = nullptr;
    a2dConnectTask m_task;
};

class a2dWalker_ConnectToPinsObject : public a2dWalker_FilterCanvasObjects
{
public:
    a2dWalker_ConnectToPinsObject(a2dCanvasObjectFlagsMask mask, a2dCanvasObject* object,
                                  a2dConnectTask task, double margin);

    void Initialize() override {}
    // Joins the pins of m_object, a child of parent, to the pins lying on them; a wire
    // only with connectWires.
    bool Start(a2dCanvasObject* parent, bool connectWires);
    // Joins pin to every pin of parent's children within m_margin that may take it:
    // directly when at the same place, else through a new wire.
    bool ConnectPinToChildren(a2dCanvasObject* parent, a2dPin* pin);

    // Not owned.
    a2dCanvasObject* m_object;
    a2dConnectTask m_task;
    double m_margin;
};

// Before an interactive connect task: unconnected temporary pins go, the others show
// whether they are connected.
class a2dWalker_SetPinsToBeginState : public a2dWalker_FilterCanvasObjects
{
public:
    explicit a2dWalker_SetPinsToBeginState(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL)
        : a2dWalker_FilterCanvasObjects(mask)
    {
    }

    void Initialize() override {}
    bool Start(a2dCanvasObject* parent);
};

// The same after the task.
class a2dWalker_SetPinsToEndState : public a2dWalker_FilterCanvasObjects
{
public:
    explicit a2dWalker_SetPinsToEndState(a2dCanvasObjectFlagsMask mask = a2dCanvasObjectFlags::ALL)
        : a2dWalker_FilterCanvasObjects(mask)
    {
    }

    void Initialize() override {}
    bool Start(a2dCanvasObject* parent);
};
