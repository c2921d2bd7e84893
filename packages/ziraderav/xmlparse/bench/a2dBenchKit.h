// Timing and the raw expat baseline shared by the benchmark programs, so that every
// program measures "raw expat" the same way.
#pragma once

#include "general/a2dWalker_SetProperty.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dRootObjectReader.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/mstream.h>

#include <expat.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace a2dBench
{

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

namespace detail
{
inline void XMLCALL CountStart(void* count, const XML_Char*, const XML_Char**)
{
    ++*static_cast<long*>(count);
}
inline void XMLCALL NoEnd(void*, const XML_Char*) {}
inline void XMLCALL NoText(void*, const XML_Char*, int) {}
} // namespace detail

// Parses the bytes with empty handlers, the least any reader built on expat can
// cost; answers the number of start tags.
inline long ParseRawExpat(const std::string& bytes)
{
    long starts = 0;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &starts);
    XML_SetElementHandler(parser, detail::CountStart, detail::NoEnd);
    XML_SetCharacterDataHandler(parser, detail::NoText);
    if (XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) != XML_STATUS_OK)
        std::fprintf(stderr, "raw parse failed: %s\n", XML_ErrorString(XML_GetErrorCode(parser)));
    XML_ParserFree(parser);
    return starts;
}

// Saves the tree into memory; seconds receives the time of the writing alone. A save
// marks what it wrote, so every run starts by clearing the marks (not timed).
inline std::string SaveTree(a2dObject& root, double& seconds)
{
    a2dWalker_SetCheck(false).Start(&root);
    a2dStringOutputStream stream;
    const Clock::time_point start = Clock::now();
    a2dIOHandlerXmlSerOut out;
    out.Save(stream, &root);
    seconds = Seconds(start);
    return stream.GetBytes();
}

// Reads a tree saved by SaveTree; it is handed back so that freeing it is not timed.
inline a2dSmrtPtr<a2dObject> LoadTree(const std::string& bytes)
{
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    a2dIOHandlerXmlSerIn in;
    a2dRootObjectReader reader;
    if (!in.Load(stream, &reader))
        return nullptr;
    return reader.m_loaded;
}

// One result line: the name padded to width, the seconds and, with a baseline above
// 0, the ratio to it followed by the words naming the baseline.
inline void PrintTime(const char* what, double seconds, double baseline, const char* against, int width = 28)
{
    std::printf("%-*s %10.4f s", width, what, seconds);
    if (baseline > 0)
        std::printf("   %6.2f x %s", seconds / baseline, against);
    std::printf("\n");
}

} // namespace a2dBench
