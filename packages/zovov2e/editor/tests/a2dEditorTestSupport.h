// Shared by the editor tests: the CVG fixtures, documents as bytes and the kit's
// error list.
#pragma once

#include "testsupport/a2dTestSupport.h"

#include "canvas/a2dIOHandlerCVG.h"
#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dXmlString.h"

#include <string>

namespace a2dEditorTest
{

// The bytes of a fixture file of the tests' "fixtures" folder; the test fails when
// it cannot be read.
inline std::string Fixture(const char* name)
{
    const wxString path = wxString(ZOVOV2E_EDITOR_FIXTURES) + "/" + name;
    const std::string bytes = a2dTest::ReadBytes(path);
    EXPECT_FALSE(bytes.empty()) << "fixture " << name << " missing";
    return bytes;
}

inline std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// object saved through the CVG writer.
inline std::string SaveCvg(a2dObject& object)
{
    a2dStringOutputStream stream;
    a2dSmrtPtr<a2dIOHandlerCVGOut> out = new a2dIOHandlerCVGOut;
    EXPECT_TRUE(out->Save(stream, &object));
    return stream.GetBytes();
}

inline bool HasError(const a2dError& code)
{
    for (const a2dError& error : a2dGeneralGlobal::GetErrors())
        if (error == code)
            return true;
    return false;
}

// A CVG writer that writes a little and then fails.
class FailingWriter : public a2dIOHandlerCVGOut
{
public:
    bool Save(wxOutputStream& stream, a2dObject*) override
    {
        stream.Write("<?xml ", 6);
        return false;
    }
};

// A CVG writer that will not save anything.
class RefusingWriter : public a2dIOHandlerCVGOut
{
public:
    bool CanSave(const a2dObject*) override { return false; }
};

// A CVG writer whose stream is set without writing anything.
class StreamWriter : public a2dIOHandlerCVGOut
{
public:
    void Use(wxOutputStream& stream) { m_streamo = &stream; }
};

} // namespace a2dEditorTest
