// a2dRootObjectReader: the document object of a load that reads the root element as a
// new object of its own class, for readers of single object trees (tests, benchmarks,
// fuzz programs).
#pragma once

#include "general/a2dObject.h"
#include "general/a2dSmrtPtr.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"

class a2dRootObjectReader : public a2dObject
{
public:
    void Load(wxObject*, a2dIOHandlerXmlSerIn& parser) override
    {
        parser.Next();
        m_loaded = parser.LoadOneObject(nullptr);
    }
    // The object read; null when none could be.
    a2dSmrtPtr<a2dObject> m_loaded;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }
};
