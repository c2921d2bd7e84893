// The XML form of a base document: the "cvg" root element with the class name and
// the document's title.
#include "docview/a2dDocument.h"

#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

void a2dDocument::Save(wxObject*, a2dIOHandlerXmlSerOut& out, a2dObjectList*)
{
    Save(out);
}

void a2dDocument::Save(a2dIOHandlerXmlSerOut& out)
{
    out.WriteStartDocument("1.0", "UTF-8", true);
    out.WriteStartElementAttributes("cvg", true);
    out.WriteAttribute("classname", wxString(GetClassInfo()->GetClassName()));
    out.WriteEndAttributes(false);
    out.WriteElement("title", GetPrintableName(), true);
    out.WriteEndElement(true);
}

void a2dDocument::Load(wxObject*, a2dIOHandlerXmlSerIn& parser)
{
    parser.Next();
    parser.Require(START_TAG, "cvg");
    parser.Next();
    if (parser.GetTagName() == L"title")
    {
        m_documentTitle = parser.GetContent();
        parser.Next();
        parser.Require(END_TAG, "title");
        parser.Next();
    }
    parser.Require(END_TAG, "cvg");
}
