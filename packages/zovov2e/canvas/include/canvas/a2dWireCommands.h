// Commands that change how wires meet: splitting a wire at a pin, joining two wires
// into one, removing a wire of zero length between two pins, and baking an object's
// matrix into its vertices. None of them can be undone on its own: a processor
// undoes them only as members of a command group.
#pragma once

#include "artbase/a2dAffineMatrix.h"
#include "canvas/a2dCanvasObject.h"
#include "general/a2dCommand.h"

class a2dPin;
class a2dWirePolylineL;

class a2dCommand_SplitAtPin : public a2dCommand
{
public:
    a2dCommand_SplitAtPin(a2dCanvasObject* parent, a2dPin* splitPin, double hitMargin);
    ~a2dCommand_SplitAtPin() override;

    // Whether a new pin was made.
    bool Do() override;
    // Joins the second wire back.
    bool Undo() override;
    // The same split with the pin and wire of the first Do.
    bool Redo() override;

    a2dPin* GetNewPin() const;
    a2dWirePolylineL* GetNewWire() const;

protected:
    a2dSmrtPtr<a2dCanvasObject> m_parent;
    a2dSmrtPtr<a2dPin> m_splitPin;
    a2dSmrtPtr<a2dPin> m_newPin;
    a2dSmrtPtr<a2dWirePolylineL> m_wire;
    a2dSmrtPtr<a2dWirePolylineL> m_newWire;
    double m_hitMargin;
};

class a2dCommand_JoinAtPin : public a2dCommand
{
public:
    // pin1 of the wire that stays, pin2 of the wire merged into it.
    a2dCommand_JoinAtPin(a2dCanvasObject* parent, a2dPin* pin1, a2dPin* pin2);
    ~a2dCommand_JoinAtPin() override;

    bool Do() override;
    bool Undo() override;
    bool Redo() override;

protected:
    a2dSmrtPtr<a2dCanvasObject> m_parent;
    a2dSmrtPtr<a2dPin> m_pin1;
    a2dSmrtPtr<a2dPin> m_pin2;
    a2dSmrtPtr<a2dPin> m_renamedPin;
    a2dSmrtPtr<a2dWirePolylineL> m_wire1;
    a2dSmrtPtr<a2dWirePolylineL> m_wire2;
    a2dSmrtPtr<a2dWirePolylineL> m_wire1Copy;
    bool m_reversed = false;
    bool m_atBegin = false;
};

class a2dCommand_RemoveZeroWire : public a2dCommand
{
public:
    a2dCommand_RemoveZeroWire(a2dCanvasObject* parent, a2dWirePolylineL* wire);
    ~a2dCommand_RemoveZeroWire() override;

    // The wire leaves parent and the pins at its ends are joined directly; false,
    // nothing changed, unless each end pin has exactly one partner.
    bool Do() override;
    bool Undo() override;
    bool Redo() override { return Do(); }

protected:
    a2dSmrtPtr<a2dCanvasObject> m_parent;
    a2dSmrtPtr<a2dPin> m_pinAtBegin;
    a2dSmrtPtr<a2dPin> m_pinAtEnd;
    a2dSmrtPtr<a2dWirePolylineL> m_wire;
};

class a2dCommand_EliminateMatrix : public a2dCommand
{
public:
    explicit a2dCommand_EliminateMatrix(a2dCanvasObject* object);
    ~a2dCommand_EliminateMatrix() override;

    // Only objects with a vertex list: Undo can give back no other geometry.
    bool Do() override;
    bool Undo() override;
    bool Redo() override { return Do(); }

protected:
    a2dAffineMatrix m_matrix;
    a2dSmrtPtr<a2dCanvasObject> m_object;
};

// The ids the module registers for these commands; the commands themselves use none.
namespace a2dWireCommandIds
{
const a2dCommandId& SplitAtPin();
const a2dCommandId& JoinAtPin();
const a2dCommandId& EliminateMatrix();
const a2dCommandId& RemoveZeroWire();
} // namespace a2dWireCommandIds
