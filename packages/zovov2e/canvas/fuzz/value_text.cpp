// The text forms of values: each value property class made from a text (through
// its id, as the property editors and the variables do), colour texts, and search
// paths expanded with variables. Here in the canvas package as it links every
// package that has value properties.
//
// The input is lines of text. The first four are the values of the variables "a",
// "b", "c" and "d", set both as the kit's variables ("%a", "@a") and as environment
// variables ("$a"), so that references may refer to each other; every line is then
// read as each kind of value and expanded as a path.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "artbase/a2dColourText.h"
#include "artbase/a2dMatrixProperties.h"
#include "canvas/a2dBoudingBoxProperty.h"
#include "canvas/a2dStyleProperties.h"
#include "canvas/a2dTagVecProperty.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dObjectProperties.h"
#include "general/a2dPathList.h"
#include "general/a2dValueProperties.h"

#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

const char* const variableNames[] = { "a", "b", "c", "d" };

struct ValueKind
{
    const a2dPropertyId* id;
    // The URI property keeps the base's value text, which asserts: no caller asks it.
    bool hasValueText;
};

const std::vector<ValueKind>& ValueKinds()
{
    static const std::vector<ValueKind> kinds = {
        { a2dPropertyIdBool::GetDummy(), true },        { a2dPropertyIdInt16::GetDummy(), true },
        { a2dPropertyIdUint16::GetDummy(), true },      { a2dPropertyIdInt32::GetDummy(), true },
        { a2dPropertyIdUint32::GetDummy(), true },      { a2dPropertyIdDouble::GetDummy(), true },
        { a2dPropertyIdFloat::GetDummy(), true },       { a2dPropertyIdString::GetDummy(), true },
        { a2dPropertyIdArrayString::GetDummy(), true }, { a2dPropertyIdFileName::GetDummy(), true },
        { a2dPropertyIdDateTime::GetDummy(), true },    { a2dPropertyIdColour::GetDummy(), true },
        { a2dPropertyIdUri::GetDummy(), false },        { a2dPropertyIdPathList::GetDummy(), true },
        { a2dPropertyIdRefObject::GetDummy(), true },   { a2dPropertyIdRefObjectAutoZero::GetDummy(), true },
        { a2dPropertyIdVoidPtr::GetDummy(), true },     { a2dPropertyIdMatrix::GetDummy(), true },
        { a2dPropertyIdPoint2D::GetDummy(), true },     { a2dPropertyIdFill::GetDummy(), true },
        { a2dPropertyIdStroke::GetDummy(), true },      { a2dPropertyIdFont::GetDummy(), true },
        { a2dPropertyIdBoundingBox::GetDummy(), true }, { a2dPropertyIdTagVec::GetDummy(), true },
    };
    return kinds;
}

void ReadValues(const wxString& text)
{
    for (const ValueKind& kind : ValueKinds())
    {
        a2dSmrtPtr<a2dNamedProperty> property(kind.id->MakePropertyFromString(text));
        if (!property)
            continue;
        property->StringRepresentation();
        if (!kind.hasValueText)
            continue;
        // The value's text reads back.
        a2dSmrtPtr<a2dNamedProperty> reread(kind.id->MakePropertyFromString(property->StringValueRepresentation()));
    }

    // A colour's written text reads back as the same colour.
    const wxColour colour = a2dTextToColour(text);
    const wxString written = a2dColourToText(colour);
    if (a2dTextToColour(written) != colour)
    {
        fprintf(stderr, "colour text \"%s\" does not read back\n", static_cast<const char*>(written.utf8_str()));
        abort();
    }

    a2dPathList paths;
    wxString path = text;
    paths.ExpandPath(path);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    const wxArrayString lines = wxStringTokenize(a2dFuzz::Text(data, size), "\n", wxTOKEN_RET_EMPTY_ALL);
    for (size_t i = 0; i < WXSIZEOF(variableNames); ++i)
    {
        const wxString value = i < lines.size() ? lines[i] : wxString();
        a2dTheGeneralGlobal->SetVariableString(variableNames[i], value);
        wxSetEnv(variableNames[i], value);
    }
    for (const wxString& line : lines)
        ReadValues(line);
    return 0;
}
