// The SVG writer: two rectangles and a text written and parsed back; the root's size
// and viewBox, the flip of a y axis that points up, escaped text, styles with opacity
// and numbers with a decimal point under a decimal-comma locale.
#include "testsupport/a2dTestSupport.h"

#include "a2dTextTestSupport.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dIOHandlerSVG.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dSvgDrawer.h"
#include "canvas/a2dText.h"
#include "general/a2dGeneralGlobal.h"

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <vector>

namespace
{
std::vector<wxXmlNode*> Elements(wxXmlNode* root, const wxString& name)
{
    std::vector<wxXmlNode*> found;
    for (wxXmlNode* child = root->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            found.push_back(child);
    return found;
}

struct Scene
{
    Scene()
    {
        drawing = new a2dDrawing(wxEmptyString, a2dCanvasGlobals->GetHabitat());
        a2dRect* first = new a2dRect(0.0, 0.0, 100.0, 50.0);
        first->SetFill(wxColour(255, 0, 0));
        first->SetStroke(wxColour(0, 0, 255), 0);
        drawing->Append(first);
        a2dRect* second = new a2dRect(12.5, 60.0, 20.25, 40.0);
        a2dFill halfGreen(wxColour(0, 255, 0));
        halfGreen.SetAlpha(128);
        second->SetFill(halfGreen);
        second->SetStroke(wxColour(0, 0, 0), 0.5);
        drawing->Append(second);
        text = new a2dText("a<b & \"c\"", 10.0, 20.0, font, 0.0);
        text->SetFill(wxColour(0, 0, 0));
        drawing->Append(text.Get());
        drawing->GetRootObject()->Update(a2dCanvasObject::updatemask_force);
    }
    a2dTextTest::FixedWidthFont font{ 5.0 };
    a2dSmrtPtr<a2dDrawing> drawing;
    a2dSmrtPtr<a2dText> text;
};

std::string Write(a2dIOHandlerSVGOut& writer, a2dCanvasObject* top)
{
    wxStringOutputStream out(nullptr, wxConvUTF8);
    EXPECT_TRUE(writer.SaveObject(out, top));
    return std::string(out.GetString().utf8_str());
}
} // namespace

TEST(a2dIOHandlerSVGTest, TwoRectanglesAndATextParseBack)
{
    Scene scene;
    a2dCanvasObject* top = scene.drawing->GetRootObject();
    const a2dBoundingBox box = top->GetBbox();
    a2dSmrtPtr<a2dIOHandlerSVGOut> writer = new a2dIOHandlerSVGOut;
    EXPECT_EQ(writer->GetUnit(), "cm");

    std::string bytes;
    {
        a2dTest::CommaLocale comma;
        bytes = Write(*writer, top);
    }
    wxStringInputStream in(wxString::FromUTF8(bytes));
    wxXmlDocument document;
    ASSERT_TRUE(document.Load(in)) << bytes;
    wxXmlNode* root = document.GetRoot();
    ASSERT_EQ(root->GetName(), "svg");
    EXPECT_EQ(root->GetAttribute("xmlns"), "http://www.w3.org/2000/svg");
    EXPECT_EQ(root->GetAttribute("width"), "10cm");
    EXPECT_EQ(root->GetAttribute("height"), "10cm");
    EXPECT_EQ(root->GetAttribute("viewBox"), a2dSvgDrawer::Number(box.GetMinX()) + " " +
                                                 a2dSvgDrawer::Number(box.GetMinY()) + " " +
                                                 a2dSvgDrawer::Number(box.GetWidth()) + " " +
                                                 a2dSvgDrawer::Number(box.GetHeight()));

    // y points up: y becomes minY + maxY - y, inside the same box.
    const double flip = box.GetMinY() + box.GetMaxY();
    std::vector<wxXmlNode*> rects = Elements(root, "rect");
    ASSERT_EQ(rects.size(), 2u) << bytes;
    EXPECT_EQ(rects[0]->GetAttribute("x"), "0");
    EXPECT_EQ(rects[0]->GetAttribute("y"), a2dSvgDrawer::Number(flip - 50.0));
    EXPECT_EQ(rects[0]->GetAttribute("width"), "100");
    EXPECT_EQ(rects[0]->GetAttribute("fill"), "#ff0000");
    EXPECT_EQ(rects[0]->GetAttribute("stroke"), "#0000ff");
    EXPECT_FALSE(rects[0]->HasAttribute("fill-opacity"));
    EXPECT_EQ(rects[1]->GetAttribute("x"), "12.5");
    EXPECT_EQ(rects[1]->GetAttribute("width"), "20.25");
    EXPECT_EQ(rects[1]->GetAttribute("y"), a2dSvgDrawer::Number(flip - 100.0));
    EXPECT_EQ(rects[1]->GetAttribute("fill"), "#00ff00");
    EXPECT_EQ(rects[1]->GetAttribute("fill-opacity"), a2dSvgDrawer::Number(128 / 255.0));
    EXPECT_EQ(rects[1]->GetAttribute("stroke-width"), "0.5");

    std::vector<wxXmlNode*> texts = Elements(root, "text");
    ASSERT_EQ(texts.size(), 1u) << bytes;
    EXPECT_EQ(texts[0]->GetNodeContent(), "a<b & \"c\"");
    EXPECT_EQ(texts[0]->GetAttribute("font-size"), "5");
    EXPECT_NE(bytes.find(">a&lt;b &amp; "), std::string::npos) << bytes;
    // Text stands upright: its own y runs down in the flipped document.
    EXPECT_NE(texts[0]->GetAttribute("transform").Find("matrix(1 0 0 1 "), wxNOT_FOUND)
        << texts[0]->GetAttribute("transform");
}

TEST(a2dIOHandlerSVGTest, DrawingPartGivesTheObjectAndTheDirection)
{
    Scene scene;
    a2dCanvasObject* top = scene.drawing->GetRootObject();
    a2dSmrtPtr<a2dDrawingPart> part = new a2dDrawingPart(200, 200);
    part->SetShowObjectSilent(top);
    part->GetDrawer2D()->SetYaxis(false);
    a2dSmrtPtr<a2dIOHandlerSVGOut> writer = new a2dIOHandlerSVGOut;
    writer->SetDrawingPart(part.Get());
    writer->SetSize(4.0, 3.5, "in");

    wxStringOutputStream out(nullptr, wxConvUTF8);
    ASSERT_TRUE(writer->Save(out, nullptr));
    wxStringInputStream in(out.GetString());
    wxXmlDocument document;
    ASSERT_TRUE(document.Load(in));
    wxXmlNode* root = document.GetRoot();
    EXPECT_EQ(root->GetAttribute("width"), "4in");
    EXPECT_EQ(root->GetAttribute("height"), "3.5in");
    // y down: no flip.
    std::vector<wxXmlNode*> rects = Elements(root, "rect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1]->GetAttribute("y"), "60");

    // Nothing to write: reported, false.
    part->SetShowObjectSilent(nullptr);
    a2dTheGeneralGlobal->ClearErrors();
    wxStringOutputStream empty;
    EXPECT_FALSE(writer->Save(empty, nullptr));
    EXPECT_FALSE(a2dGeneralGlobal::GetErrors().empty());
    a2dTheGeneralGlobal->ClearErrors();
}
