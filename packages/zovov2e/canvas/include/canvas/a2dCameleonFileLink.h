// a2dCameleonFileLink: binds an instance or symbolic reference read from a file to
// the cameleon or appearance the file names by id, unless the object lies inside
// that cameleon or appearance: it would hold itself (a counted cycle that is never
// freed), so the link is refused with a reported load error.
#pragma once

#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"

#include <wx/string.h>

class a2dCanvasObject;
class a2dIOHandlerXmlSerIn;
class a2dRefMap;

class a2dCameleonFileLink : public a2dObject
{
public:
    // reader: the reader that loads holder; it outlives the link.
    a2dCameleonFileLink(a2dCanvasObject* holder, const a2dRefMap* reader) : m_holder(holder), m_reader(reader) {}

    // Links holder (through its LinkReference) to the object registered under id, now
    // or when the reader links its references. An object that encloses holder in the
    // file is refused at once.
    static void Link(a2dIOHandlerXmlSerIn& parser, a2dCanvasObject* holder, const wxString& id);

    // True when object is outer, or lies in a drawing whose holder is outer or lies
    // inside outer, and so on up (drawings, appearances, cameleons).
    static bool LiesInside(const a2dCanvasObject* object, const a2dObject* outer);

    // Refuses other, or the cameleon of an appearance other, when holder lies inside
    // it (while the file is read: an appearance whose drawing encloses holder);
    // otherwise holder->LinkReference(other).
    bool LinkReference(a2dObject* other) override;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }

private:
    a2dAutoZeroPtr<a2dCanvasObject> m_holder;
    const a2dRefMap* m_reader;
};
