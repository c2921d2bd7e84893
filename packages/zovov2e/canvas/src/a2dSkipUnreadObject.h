// An "o" element whose class cannot be made into what its reader needs is reported
// and skipped, so that the rest of the document still loads.
#pragma once

#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"

// format is the reader's own (translated) text taking the class name and the line.
inline void a2dSkipUnreadObject(a2dIOHandlerXmlSerIn& parser, const wxString& format, const wxString& classname)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse, format, classname,
                                                  parser.GetCurrentLineNumber());
    parser.SkipSubTree();
    parser.Require(END_TAG, L"o");
    parser.Next();
}
