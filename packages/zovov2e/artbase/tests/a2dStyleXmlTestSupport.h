// Writing one fill or stroke element into memory and reading one back, as the
// document readers and writers do.
#pragma once

#include "a2dSerTestSupport.h"

#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"

#include <string>

namespace a2dStyleXmlTest
{

using a2dSerTest::BoundWriter;
using a2dSerTest::ReadXml;
using a2dSerTest::Reports;

template <class Style>
std::string SaveStyle(const Style& style)
{
    BoundWriter out;
    style.Save(nullptr, out, nullptr);
    return out.Written();
}

// Loads xml into style (which keeps what it held before the load when that fails).
template <class Style>
bool LoadStyle(const std::string& xml, Style& style)
{
    return ReadXml(xml, [&style](a2dIOHandlerXmlSerIn& parser) { style.Load(nullptr, parser); });
}

// The element as the writer writes it at the top level.
inline std::string Element(const std::string& attributes)
{
    return "\n<o " + attributes + ">\n</o>";
}

} // namespace a2dStyleXmlTest
