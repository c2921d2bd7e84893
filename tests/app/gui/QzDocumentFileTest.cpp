// The document file format: the "pelvo" element and its header, version rules,
// libraries, cameleon housekeeping and the drawings' "pagesetup" element.
#include "testsupport/a2dTestSupport.h"

#include <wx/mstream.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Components/QZArrayString.h"
#include "QzDocument.h"
#include "QzDrawing.h"
#include "QzHabitat.h"
#include "QzModule.h"
#include "QzTestDocuments.h"
#include "a2dIOHandlerPelvo.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawingId.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dWalker_FindCameleonInst.h"
#include "general/a2dGeneralGlobal.h"

namespace
{

std::string SaveBytes(QzDocument* document, a2dIOHandlerPelvoOut* writer = nullptr)
{
    a2dSmrtPtr<a2dIOHandlerPelvoOut> own = writer ? writer : new a2dIOHandlerPelvoOut;
    wxMemoryOutputStream out;
    EXPECT_TRUE(own->Save(out, document));
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

// CanLoad and Load as the template does; false when either refuses.
bool LoadBytes(QzDocument* document, const std::string& bytes, a2dIOHandlerPelvoIn* reader = nullptr)
{
    a2dSmrtPtr<a2dIOHandlerPelvoIn> own = reader ? reader : new a2dIOHandlerPelvoIn;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return own->CanLoad(in, document, nullptr) && own->Load(in, document);
}

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The top object of a drawing as a new document has it: the cameleon "outsideKVX"
// whose diagram drawing holds a stand-in for the controller, which is shown.
struct DrawingDocument
{
    a2dSmrtPtr<QzDocument> document = new QzDocument;
    a2dSmrtPtr<a2dCameleon> cameleon;
    a2dSmrtPtr<a2dDiagram> diagram;
    a2dSmrtPtr<a2dRect> controller;

    DrawingDocument()
    {
        controller = new a2dRect(0, 0, 100, 50);
        cameleon = QzTest::AppendOutsideWorld(document.Get(), controller.Get());
        diagram = cameleon->GetDiagram();
        document->SetShowObject(controller.Get());
        document->SetTitle(wxS("plan"));
    }
};

QzDrawing* DiagramDrawing(QzDocument* document)
{
    a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(document->GetMainObject());
    a2dDiagram* diagram = cameleon ? cameleon->GetDiagram() : nullptr;
    return diagram ? dynamic_cast<QzDrawing*>(diagram->GetDrawing()) : nullptr;
}

// The messages reported since the last ClearErrors, joined by "|".
wxString Reported()
{
    wxString all;
    for (const a2dError& error : a2dGeneralGlobal::GetErrors())
        all += error.GetErrorMessage() + "|";
    return all;
}

std::string Id(const a2dObject* object)
{
    return std::to_string(static_cast<long long>(object->GetId()));
}

} // namespace

// A class of the older family and a pin of the first format, for the renames.
class k300FunkQzTestAnalog : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(k300FunkQzTestAnalog);
};
wxIMPLEMENT_DYNAMIC_CLASS(k300FunkQzTestAnalog, a2dCanvasObject);
class MavoPinQzTest : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(MavoPinQzTest);
};
wxIMPLEMENT_DYNAMIC_CLASS(MavoPinQzTest, a2dCanvasObject);

TEST(QzDocumentFile, HeaderAndPageSetupByteForByte)
{
    DrawingDocument made;
    made.document->SetDescription(wxS("Anlage <1> & \"2\""));
    const std::string bytes = SaveBytes(made.document.Get());
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n\n"
                             "<pelvo classname=\"QzDocument\" main=\"" + Id(made.cameleon.Get()) +
                             "\" show=\"" + Id(made.controller.Get()) + "\" mayEdit=\"true\">\n"
                             "    <title>plan</title>\n"
                             "    <desc>Anlage &lt;1&gt; &amp; &quot;2&quot;</desc>\n"
                             "    <version>1.0.20</version>\n"
                             "    <purpose>kvx</purpose>\n"
                             "    <o classname=\"QzDrawing\" rootobject=\"" +
                             Id(made.document->GetDrawing()->GetRootObject()) +
                             "\" initialSizeX=\"100\" initialSizeY=\"100\" units_accuracy=\"0.001\" "
                             "units_scale=\"0.01\" normalize_scale=\"1\" units=\"mm\" units_measure=\"mm\" "
                             "mayEdit=\"true\" drawingId=\"a2dDrawingId_cameleonrefs\">\n"
                             "        <pagesetup headerL=\"\" headerM=\"$[Datei]\" headerR=\"\" footerL=\"\" "
                             "footerM=\"$[Seite] / $[Seiten]\" footerR=\"\" pageWidth=\"210\" pageHeight=\"297\" "
                             "pagesx=\"4\" pagesy=\"2\" orientation=\"1\" MarginTopLeftx=\"70\" MarginTopLefty=\"100\" "
                             "MarginBottomRightx=\"70\" MarginBottomRighty=\"100\" headerPosition=\"50\" "
                             "footerPosition=\"50\"/>\n"
                             "        <title>top</title>\n";
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    const std::string tail = "\n    </o>\n</pelvo>";
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    EXPECT_FALSE(Contains(bytes, "libraryname"));

    // An empty title writes the file's path.
    made.document->SetTitle(wxEmptyString);
    made.document->SetFilename(wxFileName(wxS("/tmp/anlage/plan.pvz")));
    EXPECT_TRUE(Contains(SaveBytes(made.document.Get()), "<title>/tmp/anlage/plan.pvz</title>"));
}

TEST(QzDocumentFile, SaveLoadSaveKeepsEverything)
{
    DrawingDocument made;
    made.document->SetDescription(wxS("Beschreibung"));
    made.document->SetMayEdit(false);
    QzDrawing* top = dynamic_cast<QzDrawing*>(made.document->GetDrawing());
    ASSERT_NE(top, nullptr);
    top->m_header.m_left = wxS("a&b<\"c\t");
    top->m_footer.m_right = wxS("$$ $[Zeit]");
    top->m_pagesX = 3;
    top->m_orientation = 2;
    top->m_marginTopLeft = wxPoint(11, 12);
    top->m_footerPosition = 77;
    const std::string first = SaveBytes(made.document.Get());

    a2dSmrtPtr<QzDocument> loaded = new QzDocument;
    a2dGeneralGlobal::GetErrors().clear();
    ASSERT_TRUE(LoadBytes(loaded.Get(), first)) << Reported();
    EXPECT_EQ(loaded->GetTitle(), "plan");
    EXPECT_EQ(loaded->GetDescription(), "Beschreibung");
    EXPECT_EQ(loaded->GetVersion(), "1.0.20");
    EXPECT_EQ(loaded->m_purpose, 1);
    EXPECT_FALSE(loaded->GetMayEdit());
    a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(loaded->GetMainObject());
    ASSERT_NE(cameleon, nullptr);
    EXPECT_EQ(cameleon->GetName(), "outsideKVX");
    ASSERT_NE(loaded->GetShowObject(), nullptr);
    ASSERT_NE(DiagramDrawing(loaded.Get()), nullptr);
    EXPECT_EQ(DiagramDrawing(loaded.Get())->GetRootObject()->GetChildObjectList()->front(), loaded->GetShowObject());
    EXPECT_EQ(loaded->GetDrawing()->GetDrawingId().GetName(), "a2dDrawingId_cameleonrefs");

    QzDrawing* read = dynamic_cast<QzDrawing*>(loaded->GetDrawing());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_header.m_left, top->m_header.m_left);
    EXPECT_EQ(read->m_footer.m_right, top->m_footer.m_right);
    EXPECT_EQ(read->m_pagesX, 3);
    EXPECT_EQ(read->m_orientation, 2);
    EXPECT_EQ(read->m_marginTopLeft, wxPoint(11, 12));
    EXPECT_EQ(read->m_footerPosition, 77);

    const std::string second = SaveBytes(loaded.Get());
    EXPECT_EQ(second, first);
}

TEST(QzDocumentFile, PageSetupCopiedAndAssigned)
{
    a2dSmrtPtr<QzDrawing> drawing = new QzDrawing(wxEmptyString, GetHabitatKvx());
    drawing->m_header.m_right = wxS("rechts");
    drawing->m_pageWidth = 215.9;
    drawing->m_pagesY = 5;
    drawing->m_headerPosition = 33;
    a2dSmrtPtr<QzDrawing> copy = dynamic_cast<QzDrawing*>(drawing->Clone(a2dObject::clone_deep));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_header.m_right, "rechts");
    EXPECT_EQ(copy->m_header.m_name, "header");
    EXPECT_DOUBLE_EQ(copy->m_pageWidth, 215.9);
    EXPECT_EQ(copy->m_pagesY, 5);
    EXPECT_EQ(copy->m_headerPosition, 33);

    a2dSmrtPtr<QzDrawing> assigned = new QzDrawing(wxEmptyString, GetHabitatKvx());
    assigned->Assign(*drawing);
    EXPECT_EQ(assigned->m_header.m_right, "rechts");
    EXPECT_EQ(assigned->m_pagesY, 5);
    // A plain drawing leaves the page setup alone.
    a2dSmrtPtr<a2dDrawing> plain = new a2dDrawing(wxEmptyString, GetHabitatKvx());
    assigned->Assign(*plain);
    EXPECT_EQ(assigned->m_pagesY, 5);
    EXPECT_DOUBLE_EQ(assigned->m_pageWidth, 215.9);
}

TEST(QzDocumentFile, PageSetupUnderDecimalComma)
{
    DrawingDocument made;
    QzDrawing* top = dynamic_cast<QzDrawing*>(made.document->GetDrawing());
    ASSERT_NE(top, nullptr);
    top->m_pageWidth = 215.9;
    top->m_pageHeight = 279.4;
    a2dTest::CommaLocale comma;
    ASSERT_TRUE(comma.Active());
    const std::string bytes = SaveBytes(made.document.Get());
    EXPECT_TRUE(Contains(bytes, "pageWidth=\"215.9\" pageHeight=\"279.4\"")) << bytes.substr(0, 1200);
    a2dSmrtPtr<QzDocument> loaded = new QzDocument;
    ASSERT_TRUE(LoadBytes(loaded.Get(), bytes));
    QzDrawing* read = dynamic_cast<QzDrawing*>(loaded->GetDrawing());
    ASSERT_NE(read, nullptr);
    EXPECT_DOUBLE_EQ(read->m_pageWidth, 215.9);
    EXPECT_DOUBLE_EQ(read->m_pageHeight, 279.4);
}

TEST(QzDocumentFile, PageSetupByVersion)
{
    DrawingDocument made;
    QzDrawing* top = dynamic_cast<QzDrawing*>(made.document->GetDrawing());
    ASSERT_NE(top, nullptr);
    top->m_header.m_left = wxS("links");
    top->m_pagesX = 3;
    top->SetUnits(wxS("cm"));
    top->SetUnitsMeasure(wxS("cm"));
    made.diagram->GetDrawing()->SetDrawingId(a2dDrawingId_normal());
    const std::string bytes = SaveBytes(made.document.Get());

    struct Case
    {
        const char* version;
        const char* headerLeft; // the texts stay as the drawing had them before 1.0.3
        const a2dDrawingId& (*diagramId)(); // the outside diagram becomes physical before 1.0.6
        const char* units;      // units become "mm" before 1.0.13
    };
    const Case cases[] = {
        {"1.0.2", "", a2dDrawingId_physical, "mm"},
        {"1.0.3", "links", a2dDrawingId_physical, "mm"},
        {"1.0.5", "links", a2dDrawingId_physical, "mm"},
        {"1.0.6", "links", a2dDrawingId_normal, "mm"},
        {"1.0.12", "links", a2dDrawingId_normal, "mm"},
        {"1.0.13", "links", a2dDrawingId_normal, "cm"},
        {"1.0.20", "links", a2dDrawingId_normal, "cm"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        const std::string file =
            Replace(bytes, "<version>1.0.20</version>", std::string("<version>") + c.version + "</version>");
        a2dSmrtPtr<QzDocument> loaded = new QzDocument;
        ASSERT_TRUE(LoadBytes(loaded.Get(), file)) << Reported();
        QzDrawing* read = dynamic_cast<QzDrawing*>(loaded->GetDrawing());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->m_header.m_left, c.headerLeft);
        EXPECT_EQ(read->m_header.m_middle, "$[Datei]");
        EXPECT_EQ(read->m_pagesX, 3);
        EXPECT_EQ(read->GetUnits(), c.units);
        EXPECT_EQ(read->GetUnitsMeasure(), c.units);
        ASSERT_NE(DiagramDrawing(loaded.Get()), nullptr);
        EXPECT_EQ(DiagramDrawing(loaded.Get())->GetDrawingId().GetName(), c.diagramId().GetName());
        // A loaded document is saved in the current format.
        EXPECT_EQ(loaded->GetVersion(), "1.0.20");
    }
}

TEST(QzDocumentFile, PageSetupValuesOutOfRange)
{
    DrawingDocument made;
    const std::string bytes = SaveBytes(made.document.Get());
    const std::string original = "pageWidth=\"210\" pageHeight=\"297\" pagesx=\"4\" pagesy=\"2\"";
    struct Case
    {
        const char* values;
        double width, height;
        int pagesX, pagesY;
        bool reported;
    };
    const Case cases[] = {
        {"pageWidth=\"148\" pageHeight=\"210\" pagesx=\"0\" pagesy=\"99\"", 148, 210, 1, 15, false},
        {"pageWidth=\"0\" pageHeight=\"420\" pagesx=\"-4\" pagesy=\"15\"", 210, 297, 1, 15, true},
        {"pageWidth=\"nan\" pageHeight=\"297\" pagesx=\"2\" pagesy=\"1\"", 210, 297, 2, 1, true},
        {"pageWidth=\"300\" pageHeight=\"1e999\" pagesx=\"2\" pagesy=\"1\"", 210, 297, 2, 1, true},
        {"pageWidth=\"0.5\" pageHeight=\"abc\" pagesx=\"x\" pagesy=\"7\"", 210, 297, 1, 7, true},
        // Missing values: no paper, no page counts.
        {"", 210, 297, 1, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.values);
        a2dSmrtPtr<QzDocument> loaded = new QzDocument;
        a2dGeneralGlobal::GetErrors().clear();
        ASSERT_TRUE(LoadBytes(loaded.Get(), Replace(bytes, original, c.values))) << Reported();
        QzDrawing* read = dynamic_cast<QzDrawing*>(loaded->GetDrawing());
        ASSERT_NE(read, nullptr);
        EXPECT_DOUBLE_EQ(read->m_pageWidth, c.width);
        EXPECT_DOUBLE_EQ(read->m_pageHeight, c.height);
        EXPECT_EQ(read->m_pagesX, c.pagesX);
        EXPECT_EQ(read->m_pagesY, c.pagesY);
        EXPECT_EQ(Reported().Contains("A4 (210 x 297 mm)"), c.reported) << Reported();
        EXPECT_GE(read->GetPageCount(), 1);
    }

    // A "pagesetup" with content is an XML fault of the load.
    const std::string withChild = Replace(bytes, "footerPosition=\"50\"/>", "footerPosition=\"50\"><x/></pagesetup>");
    a2dSmrtPtr<QzDocument> loaded = new QzDocument;
    a2dGeneralGlobal::GetErrors().clear();
    EXPECT_FALSE(LoadBytes(loaded.Get(), withChild));
    EXPECT_TRUE(Reported().Contains("CVG parsing error")) << Reported();
}

TEST(QzDocumentFile, VersionTablePerExtension)
{
    DrawingDocument made;
    const std::string bytes = SaveBytes(made.document.Get());
    const wxString newer = QZ_TR("Die Dateiversion %s wird nicht unterstützt. Eine neuere Version von Pelvo2 ist dafür erforderlich.");
    const wxString older = QZ_TR("Die Dateiversion %s wird nicht mehr unterstützt.");
    ASSERT_FALSE(newer.empty() || older.empty());
    struct Case
    {
        const char* version;
        const char* file;
        bool accepted;
        wxString message;
    };
    const Case cases[] = {
        {"1.0.20", "plan.pvz", true, ""},
        {"1.0", "plan.pvz", true, ""},
        {"1.0.21", "plan.pvz", false, wxString::Format(newer, "1.0.21")},
        {"2.0", "plan.pvz", false, wxString::Format(newer, "2.0")},
        {"0.9", "plan.pvz", false, wxString::Format(older, "0.9")},
        {"1.0.21", "Heizung.lib", false,
         wxString::Format(_("Die Bibliothek '%s' konnte nicht geladen werden."), "Heizung.lib") + "\n" +
             wxString::Format(newer, "1.0.21")},
        {"0.9", "Heizung.lib", false,
         wxString::Format(_("Die Bibliothek '%s' konnte nicht geladen werden."), "Heizung.lib") + "\n" +
             wxString::Format(older, "0.9")},
        // Case-sensitive extensions; other extensions refuse without a message.
        {"1.0.21", "plan.PVZ", false, ""},
        {"2.0", "plan.txt", false, ""},
        {"1.0.20", "plan.txt", true, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.version) + " " + c.file);
        a2dSmrtPtr<QzDocument> document = new QzDocument;
        document->SetFilename(wxFileName(wxString("/tmp/") + c.file));
        a2dSmrtPtr<a2dIOHandlerPelvoIn> reader = new a2dIOHandlerPelvoIn;
        const std::string file =
            Replace(bytes, "<version>1.0.20</version>", std::string("<version>") + c.version + "</version>");
        wxMemoryInputStream in(file.data(), file.size());
        a2dGeneralGlobal::GetErrors().clear();
        EXPECT_EQ(reader->CanLoad(in, document.Get(), wxCLASSINFO(QzDocument)), c.accepted);
        EXPECT_EQ(reader->GetVersion(), c.version);
        if (c.message.empty())
            EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reported();
        else
        {
            ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
            EXPECT_EQ(a2dGeneralGlobal::GetErrors().back().GetErrorMessage(), c.message);
            EXPECT_EQ(a2dGeneralGlobal::GetErrors().back().GetErrorCode(), a2dError_FileVersion.GetErrorCode());
        }
        if (!c.accepted)
        {
            EXPECT_EQ(document->GetLastError().GetErrorCode(), a2dError_FileVersion.GetErrorCode());
        }
        // The stream is left at its start.
        EXPECT_EQ(in.TellI(), 0);
    }

    // Not a document, not a canvas document class, not the head of a document.
    a2dSmrtPtr<a2dIOHandlerPelvoIn> reader = new a2dIOHandlerPelvoIn;
    a2dSmrtPtr<QzDocument> document = new QzDocument;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    EXPECT_FALSE(reader->CanLoad(in, nullptr, nullptr));
    EXPECT_FALSE(reader->CanLoad(in, document.Get(), wxCLASSINFO(a2dDocument)));
    const std::string other[] = {Replace(bytes, "<?xml ", "<?xml\t"), Replace(bytes, "<pelvo", "<cvg"),
                                 "<?xml version=\"1.0\"?><pelvo><version>1.0.20</version></pelvo>", "<?xml "};
    for (const std::string& head : other)
    {
        wxMemoryInputStream stream(head.data(), head.size());
        EXPECT_FALSE(reader->CanLoad(stream, document.Get(), nullptr)) << head.substr(0, 80);
    }
}

TEST(QzDocumentFile, VersionOutsideTheHead)
{
    DrawingDocument made;
    made.document->SetDescription(wxString('x', 600));
    const std::string bytes = SaveBytes(made.document.Get());

    // Accepted without a word; the "version" element further on decides.
    a2dSmrtPtr<QzDocument> loaded = new QzDocument;
    a2dGeneralGlobal::GetErrors().clear();
    EXPECT_TRUE(LoadBytes(loaded.Get(), bytes));
    EXPECT_TRUE(a2dGeneralGlobal::GetErrors().empty()) << Reported();
    EXPECT_EQ(loaded->GetDescription().length(), 600u);

    // A too new file with a long description is refused by the load.
    a2dSmrtPtr<QzDocument> newer = new QzDocument;
    newer->SetFilename(wxFileName(wxS("/tmp/plan.pvz")));
    a2dGeneralGlobal::GetErrors().clear();
    EXPECT_FALSE(LoadBytes(newer.Get(), Replace(bytes, "<version>1.0.20</version>", "<version>1.0.21</version>")));
    EXPECT_TRUE(Reported().Contains(wxString::Format(
        QZ_TR("Die Dateiversion %s wird nicht unterstützt. Eine neuere Version von Pelvo2 ist dafür erforderlich."),
        "1.0.21")))
        << Reported();
    EXPECT_FALSE(Reported().Contains("version set")) << Reported();
    EXPECT_EQ(newer->GetLastError().GetErrorCode(), a2dError_FileVersion.GetErrorCode());
    EXPECT_EQ(newer->GetMainObject(), nullptr);

    // No version at all: reported, read as the current one.
    a2dSmrtPtr<QzDocument> none = new QzDocument;
    a2dGeneralGlobal::GetErrors().clear();
    EXPECT_TRUE(LoadBytes(none.Get(), Replace(bytes, "<version>1.0.20</version>", "")));
    EXPECT_EQ(Reported(), "File does not have a version set.|");
    EXPECT_EQ(none->GetVersion(), "1.0.20");
    EXPECT_NE(none->GetMainObject(), nullptr);
}

TEST(QzDocumentFile, FirstFormatRenames)
{
    a2dSmrtPtr<QzDocument> empty = new QzDocument;
    empty->SetMainObject(nullptr);
    const std::string bytes = SaveBytes(empty.Get());
    const std::string children = "<o classname=\"FunkQzTestAnalog\"></o><o classname=\"MavoPinQzTest\"></o>";
    // The root object element of the drawing, written empty.
    const std::string rootStart = "<o classname=\"a2dCanvasObject\" id=\"" + Id(empty->GetDrawing()->GetRootObject()) + "\">";
    ASSERT_TRUE(Contains(bytes, rootStart)) << bytes;
    const std::string withChildren = Replace(bytes, rootStart, rootStart + children);

    struct Case
    {
        const char* version;
        std::vector<wxString> classes;
    };
    const Case cases[] = {
        {"1.0", {"k300FunkQzTestAnalog", "MavoPinQzTest"}},
        {"1.0.1", {"MavoPinQzTest"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        a2dSmrtPtr<QzDocument> loaded = new QzDocument;
        LoadBytes(loaded.Get(),
                  Replace(withChildren, "<version>1.0.20</version>", std::string("<version>") + c.version + "</version>"));
        std::vector<wxString> classes;
        for (const auto& child : *loaded->GetDrawing()->GetRootObject()->GetChildObjectList())
            classes.push_back(child->GetClassInfo()->GetClassName());
        EXPECT_EQ(classes, c.classes);
    }

    // The reader's own creation follows the same rules.
    a2dSmrtPtr<a2dIOHandlerPelvoIn> reader = new a2dIOHandlerPelvoIn;
    reader->SetFileVersion(wxS("1.0"));
    a2dSmrtPtr<a2dObject> made = dynamic_cast<a2dObject*>(reader->CreateObject(wxS("FunkQzTestAnalog")));
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetClassInfo()->GetClassName(), wxS("k300FunkQzTestAnalog"));
    EXPECT_EQ(reader->CreateObject(wxS("k300MavoPinQzTest")), nullptr);
}

TEST(QzDocumentFile, LibraryDifferences)
{
    DrawingDocument made;
    made.document->SetLibraryName(wxS("Heizkreise"));
    a2dSmrtPtr<a2dCameleon> unused = new a2dCameleon(wxS("unused"), 0, 0, GetHabitatOutKvx());
    made.document->GetDrawing()->GetRootObject()->Append(unused.Get());
    a2dSmrtPtr<a2dCameleon> used = new a2dCameleon(wxS("used"), 0, 0, GetHabitatOutKvx());
    made.document->GetDrawing()->GetRootObject()->Append(used.Get());
    used->GetDiagram(true);
    a2dSmrtPtr<a2dCameleonInst> instance = new a2dCameleonInst(0, 0, used->GetDiagram());
    made.diagram->GetDrawing()->GetRootObject()->Append(instance.Get());
    // A repeated entry is written once.
    made.document->GetDrawing()->GetRootObject()->Append(used.Get());

    // A drawing: no library name, the unused cameleon left out.
    a2dSmrtPtr<a2dIOHandlerPelvoOut> writer = new a2dIOHandlerPelvoOut;
    const std::string drawing = SaveBytes(made.document.Get(), writer.Get());
    EXPECT_FALSE(writer->GetLibrary());
    EXPECT_FALSE(Contains(drawing, "libraryname"));
    EXPECT_TRUE(Contains(drawing, "<purpose>kvx</purpose>"));
    EXPECT_FALSE(Contains(drawing, "name=\"unused\""));
    EXPECT_TRUE(Contains(drawing, "name=\"used\""));
    // Only while the file is written.
    EXPECT_FALSE(unused->IsTemporary());
    EXPECT_EQ(made.document->GetDrawing()->GetRootObject()->GetChildObjectList()->size(), 3u);

    // A library: the name, every cameleon.
    made.document->m_purpose = 2;
    const std::string library = SaveBytes(made.document.Get(), writer.Get());
    EXPECT_TRUE(writer->GetLibrary());
    EXPECT_TRUE(Contains(library, "<purpose>lib</purpose>\n    <libraryname>Heizkreise</libraryname>"));
    EXPECT_TRUE(Contains(library, "name=\"unused\""));

    // Read as a library, the unused cameleon stays; read as a drawing it is released.
    a2dSmrtPtr<a2dIOHandlerPelvoIn> reader = new a2dIOHandlerPelvoIn;
    a2dSmrtPtr<QzDocument> asLibrary = new QzDocument;
    ASSERT_TRUE(LoadBytes(asLibrary.Get(), library, reader.Get()));
    EXPECT_TRUE(reader->GetLibrary());
    EXPECT_EQ(asLibrary->m_purpose, 2);
    EXPECT_EQ(asLibrary->GetLibraryName(), "Heizkreise");
    std::vector<wxString> kept;
    for (const auto& child : *asLibrary->GetDrawing()->GetRootObject()->GetChildObjectList())
        if (!child->GetRelease())
            kept.push_back(child->GetName());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<wxString>{"outsideKVX", "unused", "used"}));

    a2dSmrtPtr<QzDocument> asDrawing = new QzDocument;
    ASSERT_TRUE(LoadBytes(asDrawing.Get(), Replace(library, "<purpose>lib</purpose>", "<purpose>kvx</purpose>"),
                          reader.Get()));
    EXPECT_FALSE(reader->GetLibrary());
    EXPECT_EQ(asDrawing->m_purpose, 1);
    // A drawing file that holds a library name still sets it.
    EXPECT_EQ(asDrawing->GetLibraryName(), "Heizkreise");
    kept.clear();
    for (const auto& child : *asDrawing->GetDrawing()->GetRootObject()->GetChildObjectList())
        if (!child->GetRelease())
            kept.push_back(child->GetName());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<wxString>{"outsideKVX", "used"}));

    // An unknown purpose leaves the one the loader set, with a warning.
    a2dSmrtPtr<QzDocument> panel = new QzDocument;
    panel->m_purpose = 2;
    a2dGeneralGlobal::GetErrors().clear();
    const std::string none = Replace(library, "<purpose>lib</purpose>", "<purpose>none</purpose>");
    A2D_EXPECT_NO_ASSERT(EXPECT_TRUE(LoadBytes(panel.Get(), none)));
    EXPECT_EQ(panel->m_purpose, 2);
    EXPECT_TRUE(Reported().Contains("none")) << Reported();
}

TEST(QzDocumentFile, MainFallsBackToTheRoot)
{
    DrawingDocument made;
    a2dCanvasObject* root = made.document->GetDrawing()->GetRootObject();
    root->ReleaseChild(made.cameleon.Get());
    const std::string bytes = SaveBytes(made.document.Get());
    EXPECT_TRUE(Contains(bytes, "main=\"" + Id(root) + "\"")) << bytes.substr(0, 300);
    EXPECT_EQ(made.document->GetMainObject(), nullptr);

    // A main object that is no cameleon is forgotten too.
    made.document->SetMainObject(made.controller.Get());
    EXPECT_TRUE(Contains(SaveBytes(made.document.Get()), "main=\"" + Id(root) + "\""));
    EXPECT_EQ(made.document->GetMainObject(), nullptr);
}

TEST(QzDocumentFile, RememberedLibraryCameleon)
{
    a2dSmrtPtr<a2dIOHandlerPelvoIn> reader = new a2dIOHandlerPelvoIn;
    reader->SetLibrary(true);
    reader->SetFileVersion(wxS("1.0.14"));
    a2dSmrtPtr<a2dObject> cameleon = dynamic_cast<a2dObject*>(reader->CreateObject(wxS("a2dCameleon")));
    ASSERT_NE(cameleon, nullptr);
    EXPECT_EQ(reader->GetLibraryCameleon(), cameleon.Get());
    // It does not outlive the cameleon.
    cameleon = nullptr;
    EXPECT_EQ(reader->GetLibraryCameleon(), nullptr);

    // Newer libraries and drawings remember none.
    a2dSmrtPtr<a2dObject> kept = dynamic_cast<a2dObject*>(reader->CreateObject(wxS("a2dCameleon")));
    reader->SetFileVersion(wxS("1.0.15"));
    a2dSmrtPtr<a2dObject> newer = dynamic_cast<a2dObject*>(reader->CreateObject(wxS("a2dCameleon")));
    EXPECT_EQ(reader->GetLibraryCameleon(), kept.Get());
    reader->SetFileVersion(wxS("1.0.14"));
    reader->SetLibrary(false);
    a2dSmrtPtr<a2dObject> drawing = dynamic_cast<a2dObject*>(reader->CreateObject(wxS("a2dCameleon")));
    EXPECT_EQ(reader->GetLibraryCameleon(), kept.Get());

    // Every load starts without one.
    DrawingDocument made;
    const std::string bytes = SaveBytes(made.document.Get());
    a2dSmrtPtr<QzDocument> loaded = new QzDocument;
    ASSERT_TRUE(LoadBytes(loaded.Get(), bytes, reader.Get()));
    EXPECT_EQ(reader->GetLibraryCameleon(), nullptr);
}
