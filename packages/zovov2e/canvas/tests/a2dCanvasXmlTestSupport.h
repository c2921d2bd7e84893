// Saving canvas objects into memory and reading them back as documents do.
#pragma once

#include "xmlparse/a2dRootObjectReader.h"
#include "a2dSerTestSupport.h"

#include "canvas/a2dCanvasObject.h"
#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/mstream.h>

#include <string>

namespace a2dCanvasXmlTest
{

// The bytes written for object (its element only), with the writer's scale.
inline std::string SaveXml(a2dObject& object, double scale = 1.0)
{
    a2dStringOutputStream stream;
    a2dIOHandlerXmlSerOut out;
    out.SetScale(scale);
    out.Save(stream, &object);
    return stream.GetBytes();
}

// The canvas object read from xml (null when none could be read), with the reader's
// scale. The error list is emptied first.
inline a2dSmrtPtr<a2dCanvasObject> LoadXml(const std::string& xml, double scale = 1.0)
{
    a2dTheGeneralGlobal->ClearErrors();
    wxMemoryInputStream stream(xml.data(), xml.size());
    a2dIOHandlerXmlSerIn reader;
    reader.SetScale(scale);
    a2dRootObjectReader root;
    if (!reader.Load(stream, &root))
        return nullptr;
    return a2dSmrtPtr<a2dCanvasObject>(dynamic_cast<a2dCanvasObject*>(root.m_loaded.Get()));
}

using a2dSerTest::Reports;

} // namespace a2dCanvasXmlTest
