// Document load and save of polylines: a drawing of 20,000 polylines of 50 vertices
// each is written and read back as canvas objects; in the same run raw expat parses
// the same bytes. Prints MB/s of each and the ratio of reading to the raw parse (the
// goal: reading at most 4 times the raw parse).
#include "xmlparse/a2dRootObjectReader.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dPolylineL.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include "a2dBenchKit.h"

#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/stream.h>

#include <cstdio>
#include <string>

namespace
{
const int LineCount = 20000;
const int VertexCount = 50;

using a2dBench::Clock;
using a2dBench::Seconds;

// Collects what is written.
class StringOutputStream : public wxOutputStream
{
public:
    std::string m_bytes;

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        m_bytes.append(static_cast<const char*>(buffer), size);
        return size;
    }
};

a2dCanvasObject* MakeDrawing()
{
    a2dCanvasObject* root = new a2dCanvasObject();
    unsigned state = 4711;
    for (int i = 0; i < LineCount; ++i)
    {
        a2dVertexList* points = new a2dVertexList();
        double x = (i % 200) * 50.0, y = (i / 200) * 50.0;
        for (int v = 0; v < VertexCount; ++v)
        {
            state = state * 1103515245u + 12345u;
            x += static_cast<double>((state >> 16) % 1000) / 100.0;
            y += static_cast<double>((state >> 8) % 1000) / 250.0 - 2.0;
            points->push_back(new a2dLineSegment(x, y));
        }
        a2dPolylineL* line = new a2dPolylineL(points);
        if (i % 10 == 0)
            line->SetEndObject(new a2dCanvasObject());
        root->Append(line);
    }
    return root;
}

double RawParse(const std::string& bytes)
{
    const Clock::time_point start = Clock::now();
    a2dBench::ParseRawExpat(bytes);
    return Seconds(start);
}
} // namespace

int main()
{
    wxInitializer init;
    if (!init.IsOk())
        return 1;
    a2dSmrtPtr<a2dCanvasObject> drawing = MakeDrawing();

    Clock::time_point start = Clock::now();
    StringOutputStream out;
    a2dIOHandlerXmlSerOut writer;
    writer.Save(out, drawing.Get());
    const double writeSeconds = Seconds(start);
    const std::string& bytes = out.m_bytes;
    const double megabytes = static_cast<double>(bytes.size()) / 1e6;

    start = Clock::now();
    wxMemoryInputStream in(bytes.data(), bytes.size());
    a2dIOHandlerXmlSerIn reader;
    a2dRootObjectReader root;
    const bool loaded = reader.Load(in, &root);
    const double readSeconds = Seconds(start);
    const double rawSeconds = RawParse(bytes);

    std::printf("%d polylines of %d vertices, %.1f MB\n", LineCount, VertexCount, megabytes);
    std::printf("write      %8.1f MB/s\n", megabytes / writeSeconds);
    std::printf("read       %8.1f MB/s%s\n", megabytes / readSeconds, loaded ? "" : " (load failed)");
    std::printf("raw expat  %8.1f MB/s\n", megabytes / rawSeconds);
    std::printf("read / raw %8.2f (goal: at most 4)\n", readSeconds / rawSeconds);
    return loaded ? 0 : 1;
}
