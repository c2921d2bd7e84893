// Writing one fill or stroke element into memory and reading one back, as the
// document readers and writers do.
#pragma once

#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"
#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/mstream.h>

#include <functional>
#include <string>

namespace a2dStyleXmlTest
{

// A tree writer bound to memory and ready for single elements.
class BoundWriter : public a2dIOHandlerXmlSerOut
{
public:
    BoundWriter()
    {
        m_streamo = &m_stream;
        InitializeSave();
    }
    ~BoundWriter() override { ResetSave(); }
    const std::string& Written() const { return m_stream.GetBytes(); }

private:
    a2dStringOutputStream m_stream;
};

// The document's object: reads the root element through a given function.
class ElementReader : public a2dObject
{
public:
    explicit ElementReader(std::function<void(a2dIOHandlerXmlSerIn&)> read)
        : m_read(std::move(read))
    {
    }
    void Load(wxObject*, a2dIOHandlerXmlSerIn& parser) override
    {
        parser.Next();
        m_read(parser);
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }

private:
    std::function<void(a2dIOHandlerXmlSerIn&)> m_read;
};

// Reads xml with read; false when the reader failed. The error list is emptied first.
inline bool ReadXml(const std::string& xml, std::function<void(a2dIOHandlerXmlSerIn&)> read)
{
    a2dTheGeneralGlobal->ClearErrors();
    wxMemoryInputStream stream(xml.data(), xml.size());
    a2dIOHandlerXmlSerIn reader;
    ElementReader root(std::move(read));
    return reader.Load(stream, &root);
}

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

inline wxString Reports()
{
    wxString all;
    for (const a2dError& error : a2dGeneralGlobal::GetErrors())
        all << error.GetErrorMessage() << "\n";
    return all;
}

} // namespace a2dStyleXmlTest
