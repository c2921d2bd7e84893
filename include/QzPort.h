// QzPort: the program's port, a connection point of a symbol. Its look by pin class
// and its XML form come with the diagram elements.
#pragma once

#include "canvas/a2dPort.h"

class QzPort : public a2dPort
{
    wxDECLARE_DYNAMIC_CLASS(QzPort);

public:
    QzPort() = default;
    QzPort(a2dCanvasObject* parent, double x, double y, const wxString& name, a2dPinClass* innerClass,
           a2dPinClass* parPinClass)
        : a2dPort(parent, x, y, name, innerClass, parPinClass)
    {
    }
    QzPort(const QzPort& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr)
        : a2dPort(other, options, refs)
    {
    }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new QzPort(*this, options, refs);
    }
};
