// Saving objects into memory and loading them back, for the serialisation tests.
#pragma once

#include "testsupport/a2dTestSupport.h"

#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/mstream.h>

#include <functional>
#include <string>

namespace a2dSerTest
{

// A tree writer bound to memory and ready to write, for writing single elements.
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

// A tree reader in the middle of a load of xml, for reading single elements.
class BoundReader : public a2dIOHandlerXmlSerIn
{
public:
    explicit BoundReader(const std::string& xml)
        : m_xml(xml), m_stream(m_xml.data(), m_xml.size())
    {
        a2dTheGeneralGlobal->ClearErrors();
        m_streami = &m_stream;
        InitializeLoad();
    }
    ~BoundReader() override { ResetLoad(); }

private:
    std::string m_xml;
    wxMemoryInputStream m_stream;
};

// The bytes the tree writer writes for object.
inline std::string SaveXml(a2dObject& object)
{
    a2dStringOutputStream stream;
    a2dIOHandlerXmlSerOut out;
    EXPECT_TRUE(out.Save(stream, &object));
    return stream.GetBytes();
}

// What the reader's Load is given: the document's root element is read into target,
// as documents read theirs.
class RootElementReader : public a2dObject
{
public:
    explicit RootElementReader(a2dObject& target)
        : m_target(target)
    {
    }
    void Load(wxObject*, a2dIOHandlerXmlSerIn& parser) override
    {
        parser.Next();
        m_target.Load(nullptr, parser);
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }

private:
    a2dObject& m_target;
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

// Loads xml, whose root element is object's, into object with reader; the kit's
// error list is emptied first.
inline bool LoadXml(const std::string& xml, a2dObject& object, a2dIOHandlerXmlSerIn& reader)
{
    a2dTheGeneralGlobal->ClearErrors();
    wxMemoryInputStream stream(xml.data(), xml.size());
    RootElementReader root(object);
    return reader.Load(stream, &root);
}

// Loads xml into document, which reads the root element itself.
inline bool LoadDocument(const std::string& xml, a2dObject& document)
{
    a2dTheGeneralGlobal->ClearErrors();
    wxMemoryInputStream stream(xml.data(), xml.size());
    a2dIOHandlerXmlSerIn reader;
    return reader.Load(stream, &document);
}

inline bool LoadXml(const std::string& xml, a2dObject& object)
{
    a2dIOHandlerXmlSerIn reader;
    return LoadXml(xml, object, reader);
}

// The messages of the kit's error list, one per line.
inline wxString Reports()
{
    wxString all;
    for (const a2dError& error : a2dGeneralGlobal::GetErrors())
        all << error.GetErrorMessage() << "\n";
    return all;
}

inline bool Reported(const wxString& text)
{
    return Reports().Contains(text);
}

} // namespace a2dSerTest
