// The canvas property classes: style pairs and shadows, clip paths, object
// references, tag lists and boxes; their text forms, copies and XML form.
#include "a2dSerTestSupport.h"

#include "artbase/a2dVertexList.h"
#include "canvas/a2dBoudingBoxProperty.h"
#include "canvas/a2dCanvasObjectPtrProperty.h"
#include "canvas/a2dClipPathProperty.h"
#include "canvas/a2dShadowStyleProperty.h"
#include "canvas/a2dStyleProperty.h"
#include "canvas/a2dTagVecProperty.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/mstream.h>
#include <wx/tokenzr.h>

#include <memory>
#include <string>

namespace
{

using a2dSerTest::LoadXml;
using a2dSerTest::SaveXml;

// A polygon that writes its points as one attribute, so that the clip-path XML
// does not depend on how canvas objects write themselves.
class PointsPolygon : public a2dPolygonL
{
    wxDECLARE_DYNAMIC_CLASS(PointsPolygon);

public:
    PointsPolygon() = default;
    PointsPolygon(const PointsPolygon& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr)
        : a2dPolygonL(other, options, refs)
    {
    }

    void AddPoint(double x, double y) { GetSegments()->push_back(new a2dLineSegment(x, y)); }

    void DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*) override
    {
        if (xmlparts != a2dXmlSer_attrib)
            return;
        wxString text;
        for (const auto& segment : *GetSegments())
            text += a2dDoubleToText(segment->m_x) + L"," + a2dDoubleToText(segment->m_y) + L" ";
        out.WriteAttribute(L"points", text);
    }
    void DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override
    {
        if (xmlparts != a2dXmlSer_attrib)
            return;
        wxStringTokenizer tokens(parser.GetAttributeValue(L"points", wxEmptyString), L" ,");
        while (tokens.CountTokens() >= 2)
        {
            const double x = a2dTextToDouble(tokens.GetNextToken());
            AddPoint(x, a2dTextToDouble(tokens.GetNextToken()));
        }
    }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new PointsPolygon(*this, options, refs);
    }
};

wxIMPLEMENT_DYNAMIC_CLASS(PointsPolygon, a2dPolygonL);

// A canvas object that writes only a label.
class LabelObject : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(LabelObject);

public:
    LabelObject() = default;
    explicit LabelObject(const wxString& label) : m_label(label) {}
    LabelObject(const LabelObject& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr)
        : a2dCanvasObject(other, options, refs), m_label(other.m_label)
    {
    }

    wxString m_label;

    void DoSave(wxObject*, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts, a2dObjectList*) override
    {
        if (xmlparts == a2dXmlSer_attrib)
            out.WriteAttribute(L"label", m_label);
    }
    void DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override
    {
        if (xmlparts == a2dXmlSer_attrib)
            m_label = parser.GetAttributeValue(L"label", wxEmptyString);
    }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new LabelObject(*this, options, refs);
    }
};

wxIMPLEMENT_DYNAMIC_CLASS(LabelObject, a2dCanvasObject);

// An object that keeps one property of each class under ids of its own.
class Holder : public a2dObject
{
    A2D_DECLARE_PROPERTY_IDS()

public:
    Holder() = default;

    static a2dPropertyIdProp<a2dStyleProperty>* StyleId()
    {
        static auto* id = Register(new a2dPropertyIdProp<a2dStyleProperty>("Style", 0));
        return id;
    }
    static a2dPropertyIdShadowStyle* ShadowId()
    {
        static auto* id = Register(new a2dPropertyIdShadowStyle("Shadow", 0));
        return id;
    }
    static a2dPropertyIdProp<a2dClipPathProperty>* ClipId()
    {
        static auto* id = Register(new a2dPropertyIdProp<a2dClipPathProperty>("Clip", 0));
        return id;
    }
    static a2dPropertyIdCanvasObject* ObjectId()
    {
        static auto* id = Register(new a2dPropertyIdCanvasObject("Object", 0, a2dCanvasObjectPtr()));
        return id;
    }
    static a2dPropertyIdCanvasObject* SecondObjectId()
    {
        static auto* id = Register(new a2dPropertyIdCanvasObject("Second", 0, a2dCanvasObjectPtr()));
        return id;
    }
    static a2dPropertyIdCanvasObject* DeepObjectId()
    {
        static auto* id = Register(
            new a2dPropertyIdCanvasObject("Deep", a2dPropertyId::flag_clonedeep, a2dCanvasObjectPtr()));
        return id;
    }
    static a2dPropertyIdTagVec* TagsId()
    {
        static auto* id = Register(new a2dPropertyIdTagVec("Tags", 0, a2dTagVec()));
        return id;
    }
    static a2dPropertyIdBoundingBox* BoxId()
    {
        static auto* id = Register(new a2dPropertyIdBoundingBox("Box", 0, a2dBoundingBox()));
        return id;
    }
    // Every id registered before a file names one.
    static void RegisterAll()
    {
        StyleId();
        ShadowId();
        ClipId();
        ObjectId();
        SecondObjectId();
        DeepObjectId();
        TagsId();
        BoxId();
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new Holder(); }

private:
    template <class Id>
    static Id* Register(Id* id)
    {
        AddPropertyId(id);
        return id;
    }
};

A2D_IMPLEMENT_PROPERTY_IDS(Holder, a2dObject)

// The document of a holder with these property elements.
std::string Holding(const std::string& properties)
{
    return "\n<o classname=\"a2dObject\">\n    \n    <properties>\n" + properties + "    </properties>\n    \n</o>";
}

template <class P>
P* Find(a2dObject& holder, const a2dPropertyId* id)
{
    return dynamic_cast<P*>(holder.FindProperty(id, 0));
}

struct a2dCanvasPropertiesXmlTest : ::testing::Test
{
    void SetUp() override
    {
        Holder::RegisterAll();
        a2dTest::ClearLogs();
        a2dTheGeneralGlobal->ClearErrors();
    }
};

} // namespace

// --- style pairs and shadows

TEST_F(a2dCanvasPropertiesXmlTest, AStylePairSharesItsStylesAndHasAFixedText)
{
    a2dStyleProperty style(Holder::StyleId());
    EXPECT_TRUE(style.IsEmpty());
    // The null styles hold no data.
    EXPECT_EQ(style.GetFill().GetRefData(), nullptr);
    EXPECT_EQ(style.GetStroke().GetRefData(), nullptr);

    const a2dFill red(*wxRED);
    style.SetFill(red);
    EXPECT_EQ(style.GetFill().GetRefData(), red.GetRefData());
    EXPECT_FALSE(style.IsEmpty());
    style.SetStroke(*wxBLUE, 3);
    EXPECT_TRUE(style.GetStroke().GetPixelStroke());
    style.SetStroke(*wxBLUE, 2.5f);
    EXPECT_FALSE(style.GetStroke().GetPixelStroke());
    EXPECT_DOUBLE_EQ(style.GetStroke().GetWidth(), 2.5);

    a2dShadowStyleProperty shadow(a2dCanvasObject::PROPID_Shadowstyle);
    EXPECT_EQ(shadow.StringValueRepresentation(), "fill stroke ");
    EXPECT_EQ(shadow.StringRepresentation(), "Shadowstyle = fill stroke ");
    EXPECT_EQ(style.StringRepresentation(), "Style = fill stroke ");

    // Assigning takes the styles only: depth and angle stay.
    a2dShadowStyleProperty other(Holder::ShadowId(), 7.0, 90.0);
    other.SetFill(red);
    shadow.SetDepth(3.0);
    shadow.Assign(other);
    EXPECT_EQ(shadow.GetFill().GetRefData(), red.GetRefData());
    EXPECT_EQ(shadow.GetDepth(), 3.0);
    EXPECT_EQ(shadow.GetAngle(), 30.0);
    // A style pair takes a shadow's styles; a tag list is refused.
    a2dStyleProperty pair(Holder::StyleId());
    pair.Assign(other);
    EXPECT_EQ(pair.GetFill().GetRefData(), red.GetRefData());
    a2dTagVecProperty tags;
    A2D_EXPECT_ASSERT(pair.Assign(tags), "wxStaticCast() used incorrectly");

    // A copy shares the styles and keeps depth and angle.
    std::unique_ptr<a2dNamedProperty> copy(other.Clone(a2dObject::clone_deep));
    const a2dShadowStyleProperty* typed = dynamic_cast<const a2dShadowStyleProperty*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetFill().GetRefData(), red.GetRefData());
    EXPECT_EQ(typed->GetDepth(), 7.0);
    EXPECT_EQ(typed->GetAngle(), 90.0);
    EXPECT_EQ(typed->GetId(), Holder::ShadowId());
    // The angle is in degrees.
    EXPECT_NEAR(typed->GetOffsetX(), 0.0, 1e-12);
    EXPECT_NEAR(typed->GetOffsetY(), 7.0, 1e-12);
    EXPECT_TRUE(wxClassInfo::FindClass("a2dShadowStyleProperty")->IsKindOf(wxCLASSINFO(a2dStyleProperty)));
}

TEST_F(a2dCanvasPropertiesXmlTest, AnEmptyStylePairIsAnElementWithoutContent)
{
    Holder holder;
    holder.AddProperty(new a2dStyleProperty(Holder::StyleId()));
    holder.AddProperty(new a2dShadowStyleProperty(Holder::ShadowId(), 2.5, 45.0));
    const std::string expected = Holding("        <o classname=\"a2dStyleProperty\" name=\"Style\">\n"
                                         "        </o>\n"
                                         "        <o classname=\"a2dShadowStyleProperty\" name=\"Shadow\" "
                                         "depth=\"2.5\" angle=\"45\">\n"
                                         "        </o>\n");
    const std::string xml = SaveXml(holder);
    EXPECT_EQ(xml, expected);

    Holder loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 0u);
    a2dShadowStyleProperty* shadow = Find<a2dShadowStyleProperty>(loaded, Holder::ShadowId());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetDepth(), 2.5);
    EXPECT_EQ(shadow->GetAngle(), 45.0);
    EXPECT_TRUE(shadow->IsEmpty());
    EXPECT_EQ(SaveXml(loaded), expected);
}

TEST_F(a2dCanvasPropertiesXmlTest, StylesAreWrittenAsTheirOwnElementsAndReadBack)
{
    Holder holder;
    a2dShadowStyleProperty* shadow = new a2dShadowStyleProperty(Holder::ShadowId(), 1.0, 30.0);
    shadow->SetFill(a2dFill(wxColour(255, 0, 0)));
    shadow->SetStroke(wxColour(0, 0, 255), 2.0f);
    holder.AddProperty(shadow);
    const std::string xml = SaveXml(holder);
    const std::string head = "<o classname=\"a2dShadowStyleProperty\" name=\"Shadow\" depth=\"1\" angle=\"30\">";
    EXPECT_NE(xml.find(head), std::string::npos) << xml;
    const size_t fill = xml.find("<o classname=\"a2dFill\"");
    const size_t stroke = xml.find("<o classname=\"a2dStroke\"");
    ASSERT_NE(fill, std::string::npos) << xml;
    ASSERT_NE(stroke, std::string::npos) << xml;
    EXPECT_LT(fill, stroke);

    Holder loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 0u);
    const a2dShadowStyleProperty* read = Find<a2dShadowStyleProperty>(loaded, Holder::ShadowId());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetFill().GetColour(), wxColour(255, 0, 0));
    EXPECT_EQ(read->GetStroke().GetColour(), wxColour(0, 0, 255));
    EXPECT_DOUBLE_EQ(read->GetStroke().GetWidth(), 2.0);
    EXPECT_EQ(read->GetDepth(), 1.0);
    EXPECT_EQ(SaveXml(loaded), xml);
}

TEST_F(a2dCanvasPropertiesXmlTest, AShadowWithoutAngleReadsZeroAndReadingGoesOn)
{
    // Without "angle" the angle is 0, not the 30 of a new property.
    const std::string xml = Holding("<o classname=\"a2dShadowStyleProperty\" name=\"Shadow\" depth=\"4\">\n</o>\n"
                                    "<o classname=\"a2dTagVecProperty\" name=\"Tags\"><tag v=\"9\"/></o>\n");
    Holder loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 0u);
    const a2dShadowStyleProperty* shadow = Find<a2dShadowStyleProperty>(loaded, Holder::ShadowId());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetDepth(), 4.0);
    EXPECT_EQ(shadow->GetAngle(), 0.0);
    const a2dTagVecProperty* tags = Find<a2dTagVecProperty>(loaded, Holder::TagsId());
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ(tags->GetValue(), a2dTagVec({ 9 }));
}

// --- clip paths

TEST_F(a2dCanvasPropertiesXmlTest, AClipPathIsWrittenWithItsPolygonAndReadBack)
{
    Holder holder;
    // Held by the property alone, so that it is written without an id.
    PointsPolygon* polygon = new PointsPolygon();
    polygon->AddPoint(0, 0);
    polygon->AddPoint(10, 0.5);
    polygon->AddPoint(5, 8);
    holder.AddProperty(new a2dClipPathProperty(Holder::ClipId(), polygon));
    const std::string expected = Holding("        <o classname=\"a2dClipPathProperty\" name=\"Clip\" clippath=\"Clip\">\n"
                                         "            <o classname=\"PointsPolygon\" points=\"0,0 10,0.5 5,8 \">\n"
                                         "            </o>\n"
                                         "        </o>\n");
    std::string xml;
    {
        a2dTest::CommaLocale comma;
        xml = SaveXml(holder);
    }
    EXPECT_EQ(xml, expected);

    Holder loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 0u);
    const a2dClipPathProperty* clip = Find<a2dClipPathProperty>(loaded, Holder::ClipId());
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->GetClipObject(), nullptr);
    EXPECT_EQ(clip->GetClipObject()->GetNumberOfSegments(), 3u);
    EXPECT_EQ(clip->GetRefObject(), clip->GetClipObject());
    EXPECT_FALSE(clip->GetVisible());
    EXPECT_TRUE(clip->GetCanRender());
    EXPECT_EQ(SaveXml(loaded), expected);
}

TEST_F(a2dCanvasPropertiesXmlTest, AClipPathWithoutPolygonIsNotWrittenAndDoesNotEndALoad)
{
    Holder holder;
    holder.AddProperty(new a2dClipPathProperty(Holder::ClipId(), nullptr));
    holder.AddProperty(new a2dTagVecProperty(Holder::TagsId(), a2dTagVec({ 5 })));
    const std::string xml = SaveXml(holder);
    EXPECT_EQ(xml.find("a2dClipPathProperty"), std::string::npos) << xml;

    // Files that hold one anyway, empty or naming "ref", load on.
    const std::string older = Holding("<o classname=\"a2dClipPathProperty\" name=\"Clip\" clippath=\"Clip\">\n</o>\n"
                                      "<o classname=\"a2dClipPathProperty\" name=\"Clip\" clippath=\"Clip\">\n"
                                      "<o classname=\"ref\" refid=\"12\"><x/></o>\n</o>\n"
                                      "<o classname=\"a2dTagVecProperty\" name=\"Tags\"><tag v=\"5\"/></o>\n");
    Holder loaded;
    ASSERT_TRUE(LoadXml(older, loaded));
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 0u);
    const a2dClipPathProperty* clip = Find<a2dClipPathProperty>(loaded, Holder::ClipId());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetClipObject(), nullptr);
    const a2dTagVecProperty* tags = Find<a2dTagVecProperty>(loaded, Holder::TagsId());
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ(tags->GetValue(), a2dTagVec({ 5 }));
}

TEST_F(a2dCanvasPropertiesXmlTest, AClipPolygonOfAnUnknownClassIsSkippedWithAnError)
{
    const std::string xml = Holding("<o classname=\"a2dClipPathProperty\" name=\"Clip\" clippath=\"Clip\">\n"
                                    "<o classname=\"NoSuchPolygon\"><y/></o>\n</o>\n"
                                    "<o classname=\"a2dTagVecProperty\" name=\"Tags\"><tag v=\"6\"/></o>\n");
    Holder loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    EXPECT_TRUE(a2dTest::LogContains("could not create a2dPolygonL from NoSuchPolygon, will be skipped line 6",
                                     wxLOG_Error));
    const a2dClipPathProperty* clip = Find<a2dClipPathProperty>(loaded, Holder::ClipId());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetClipObject(), nullptr);
    ASSERT_NE(Find<a2dTagVecProperty>(loaded, Holder::TagsId()), nullptr);
}

TEST_F(a2dCanvasPropertiesXmlTest, ClipCopiesCloneThePolygonOnlyWithMemberCloning)
{
    a2dSmrtPtr<PointsPolygon> polygon = new PointsPolygon();
    polygon->AddPoint(1, 2);
    a2dClipPathProperty source(Holder::ClipId(), polygon.Get());
    source.SetVisible(true);

    std::unique_ptr<a2dNamedProperty> deep(source.Clone(a2dObject::clone_members));
    const a2dClipPathProperty* deepClip = dynamic_cast<const a2dClipPathProperty*>(deep.get());
    ASSERT_NE(deepClip, nullptr);
    ASSERT_NE(deepClip->GetClipObject(), nullptr);
    EXPECT_NE(deepClip->GetClipObject(), polygon.Get());
    EXPECT_EQ(deepClip->GetClipObject()->GetNumberOfSegments(), 1u);
    EXPECT_TRUE(deepClip->GetVisible());
    EXPECT_TRUE(deepClip->GetCanRender());

    std::unique_ptr<a2dNamedProperty> flat(source.Clone(a2dObject::clone_properties));
    EXPECT_EQ(dynamic_cast<const a2dClipPathProperty*>(flat.get())->GetClipObject(), polygon.Get());

    a2dClipPathProperty assigned;
    assigned.Assign(source);
    EXPECT_EQ(assigned.GetClipObject(), polygon.Get());
    EXPECT_TRUE(assigned.GetVisible());
    // The base's text forms.
    A2D_EXPECT_ASSERT(EXPECT_EQ(source.StringValueRepresentation(), ""), "");
    EXPECT_EQ(source.StringRepresentation(), "Clip");
}

// --- object references

TEST_F(a2dCanvasPropertiesXmlTest, AReferenceSharesOrClonesByOptionAndId)
{
    a2dCanvasObjectPtr object = new LabelObject("a");
    a2dCanvasObjectPtrProperty shared(Holder::ObjectId(), object.Get(), true, true);
    const int before = object->GetOwnedBy();
    std::unique_ptr<a2dNamedProperty> copy(shared.Clone(a2dObject::clone_properties));
    const a2dCanvasObjectPtrProperty* typed = dynamic_cast<const a2dCanvasObjectPtrProperty*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetCanvasObject(), object.Get());
    EXPECT_EQ(object->GetOwnedBy(), before + 1);
    EXPECT_TRUE(typed->GetVisible());
    EXPECT_TRUE(typed->GetCanRender());

    a2dCanvasObjectPtrProperty deep(Holder::DeepObjectId(), object.Get());
    std::unique_ptr<a2dNamedProperty> deepCopy(deep.Clone(a2dObject::clone_properties));
    const a2dCanvasObjectPtrProperty* deepTyped = dynamic_cast<const a2dCanvasObjectPtrProperty*>(deepCopy.get());
    ASSERT_NE(deepTyped->GetCanvasObject(), nullptr);
    EXPECT_NE(deepTyped->GetCanvasObject(), object.Get());
    EXPECT_EQ(static_cast<LabelObject*>(deepTyped->GetCanvasObject())->m_label, "a");
    // Without option 2 even a deep id shares.
    std::unique_ptr<a2dNamedProperty> flat(deep.Clone(a2dObject::clone_members));
    EXPECT_EQ(dynamic_cast<const a2dCanvasObjectPtrProperty*>(flat.get())->GetCanvasObject(), object.Get());

    // Only canvas objects are held.
    a2dSmrtPtr<Holder> plain = new Holder();
    A2D_EXPECT_ASSERT(shared.SetObject(plain.Get()), "wxStaticCast() used incorrectly");
    EXPECT_EQ(shared.GetRefObject(), nullptr);
    A2D_EXPECT_ASSERT(EXPECT_EQ(shared.StringValueRepresentation(), ""), "");
}

TEST_F(a2dCanvasPropertiesXmlTest, AReferenceWritesItsObjectAndReadsBackSharedOnes)
{
    Holder holder;
    LabelObject* object = new LabelObject("first");
    holder.AddProperty(new a2dCanvasObjectPtrProperty(Holder::ObjectId(), object, true, true));
    std::string xml = SaveXml(holder);
    EXPECT_EQ(xml, Holding("        <o classname=\"a2dCanvasObjectPtrProperty\" name=\"Object\">\n"
                           "            <o classname=\"LabelObject\" label=\"first\">\n"
                           "            </o>\n"
                           "        </o>\n"));
    Holder loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    const a2dCanvasObjectPtrProperty* read = Find<a2dCanvasObjectPtrProperty>(loaded, Holder::ObjectId());
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GetCanvasObject(), nullptr);
    EXPECT_EQ(static_cast<LabelObject*>(read->GetCanvasObject())->m_label, "first");
    // The switches are not written: a read reference keeps the defaults.
    EXPECT_FALSE(read->GetVisible());
    EXPECT_FALSE(read->GetCanRender());

    // One object under two ids: written once, referred to once, one object again.
    Holder both;
    LabelObject* shared = new LabelObject("shared");
    both.AddProperty(new a2dCanvasObjectPtrProperty(Holder::ObjectId(), shared));
    both.AddProperty(new a2dCanvasObjectPtrProperty(Holder::SecondObjectId(), shared));
    xml = SaveXml(both);
    EXPECT_NE(xml.find("refid="), std::string::npos) << xml;
    Holder twice;
    ASSERT_TRUE(LoadXml(xml, twice)) << xml;
    EXPECT_EQ(a2dGeneralGlobal::GetErrors().size(), 0u) << xml;
    const a2dCanvasObjectPtrProperty* first = Find<a2dCanvasObjectPtrProperty>(twice, Holder::ObjectId());
    const a2dCanvasObjectPtrProperty* second = Find<a2dCanvasObjectPtrProperty>(twice, Holder::SecondObjectId());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first->GetCanvasObject(), nullptr);
    EXPECT_EQ(first->GetCanvasObject(), second->GetCanvasObject());
}

TEST_F(a2dCanvasPropertiesXmlTest, AReferenceToAnObjectThatIsNoCanvasObjectIsSkipped)
{
    const std::string xml = Holding("<o classname=\"a2dCanvasObjectPtrProperty\" name=\"Object\">\n"
                                    "<o classname=\"Holder\"><z/></o>\n</o>\n"
                                    "<o classname=\"a2dTagVecProperty\" name=\"Tags\"><tag v=\"1\"/></o>\n");
    Holder loaded;
    A2D_EXPECT_NO_ASSERT(EXPECT_TRUE(LoadXml(xml, loaded)));
    ASSERT_EQ(a2dGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_EQ(a2dGeneralGlobal::GetErrors()[0].GetErrorMessage().utf8_string(),
              "could not create a2dCanvasObject Holder, will be skipped line 6");
    const a2dCanvasObjectPtrProperty* read = Find<a2dCanvasObjectPtrProperty>(loaded, Holder::ObjectId());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetRefObjectOrNull(), nullptr);
    ASSERT_NE(Find<a2dTagVecProperty>(loaded, Holder::TagsId()), nullptr);
}

// --- tag lists

TEST_F(a2dCanvasPropertiesXmlTest, TagsAreWrittenAsClosedElementsInOrderAndCutToABytePerTag)
{
    Holder holder;
    a2dTagVecProperty* tags = new a2dTagVecProperty(Holder::TagsId(), a2dTagVec());
    tags->PushTag(1);
    tags->PushTag(2);
    tags->PushTag(3);
    holder.AddProperty(tags);
    const std::string expected = Holding("        <o classname=\"a2dTagVecProperty\" name=\"Tags\">\n"
                                         "            <tag v=\"1\"/>\n"
                                         "            <tag v=\"2\"/>\n"
                                         "            <tag v=\"3\"/>\n"
                                         "        </o>\n");
    const std::string xml = SaveXml(holder);
    EXPECT_EQ(xml, expected);
    Holder loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    ASSERT_NE(Find<a2dTagVecProperty>(loaded, Holder::TagsId()), nullptr);
    EXPECT_EQ(Find<a2dTagVecProperty>(loaded, Holder::TagsId())->GetValue(), a2dTagVec({ 1, 2, 3 }));

    Holder cut;
    ASSERT_TRUE(LoadXml(Holding("<o classname=\"a2dTagVecProperty\" name=\"Tags\">"
                             "<tag v=\"300\"/><tag/></o>\n"),
                     cut));
    EXPECT_EQ(Find<a2dTagVecProperty>(cut, Holder::TagsId())->GetValue(), a2dTagVec({ 44, 0 }));

    // A tag with content is malformed: the load fails.
    Holder broken;
    EXPECT_FALSE(LoadXml(Holding("<o classname=\"a2dTagVecProperty\" name=\"Tags\">"
                              "<tag v=\"1\"><x/></tag></o>\n"),
                      broken));
}

TEST_F(a2dCanvasPropertiesXmlTest, TagListOperationsAndTheEmptyList)
{
    a2dTagVecProperty tags(Holder::TagsId(), a2dTagVec({ 4 }));
    tags.PushTag(7);
    EXPECT_EQ(tags.LastTag(), 7);
    EXPECT_EQ(tags.PopTag(), 7);
    EXPECT_EQ(tags.PopTag(), 4);
    wxUint8 value = 99;
    A2D_EXPECT_ASSERT(value = tags.PopTag(), "tag list is empty");
    EXPECT_EQ(value, 0);
    A2D_EXPECT_ASSERT(value = tags.LastTag(), "tag list is empty");
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(tags.GetValue().empty());
    EXPECT_EQ(tags.StringRepresentation(), "");
    EXPECT_EQ(tags.StringValueRepresentation(), "");

    // Copies own their list.
    tags.PushTag(1);
    std::unique_ptr<a2dNamedProperty> copy(tags.Clone(a2dObject::clone_flat));
    tags.PushTag(2);
    EXPECT_EQ(static_cast<a2dTagVecProperty*>(copy.get())->GetValue(), a2dTagVec({ 1 }));
}

TEST_F(a2dCanvasPropertiesXmlTest, NewTagsCountToTwoHundredFiftyFourAndWrapToZero)
{
    // The counter is shared by the whole program: run it to its wrap first.
    int calls = 0;
    while (a2dTagVecProperty::GetNewTag() != 0)
        ASSERT_LT(++calls, 255);
    for (int expected = 1; expected <= 254; ++expected)
        ASSERT_EQ(a2dTagVecProperty::GetNewTag(), expected);
    EXPECT_EQ(a2dTagVecProperty::GetNewTag(), 0);
    EXPECT_EQ(a2dTagVecProperty::GetNewTag(), 1);
}

// --- boxes

TEST_F(a2dCanvasPropertiesXmlTest, ABoxHasFourNumbersAsTextAndInItsFile)
{
    a2dTest::CommaLocale comma;
    a2dBoudingBoxProperty box(Holder::BoxId(), a2dBoundingBox(0, 0, 10, 5));
    EXPECT_EQ(box.StringValueRepresentation(), "0 0 10 5");
    EXPECT_EQ(box.StringRepresentation(), "Box = 0 0 10 5");

    std::unique_ptr<a2dNamedProperty> fromText(Holder::BoxId()->CreatePropertyFromString("0 0 10 5"));
    ASSERT_NE(fromText, nullptr);
    EXPECT_EQ(static_cast<a2dBoudingBoxProperty*>(fromText.get())->GetValue(), a2dBoundingBox(0, 0, 10, 5));
    EXPECT_EQ(a2dBoudingBoxProperty(Holder::BoxId(), wxString("0,0,10,5")).GetValue(), a2dBoundingBox(0, 0, 10, 5));
    EXPECT_EQ(a2dBoudingBoxProperty(Holder::BoxId(), wxString("10,5, 2.5,-1")).GetValue(),
              a2dBoundingBox(2.5, -1, 10, 5));
    EXPECT_FALSE(a2dBoudingBoxProperty(Holder::BoxId(), wxString()).GetValue().GetValid());
    std::unique_ptr<a2dNamedProperty> empty(Holder::BoxId()->CreatePropertyFromString(" \t\n"));
    EXPECT_FALSE(static_cast<a2dBoudingBoxProperty*>(empty.get())->GetValue().GetValid());
    // The empty box has no corners: its value text is empty.
    EXPECT_EQ(empty->StringValueRepresentation(), "");
    EXPECT_EQ(empty->StringRepresentation(), "Box = ");

    Holder holder;
    holder.AddProperty(new a2dBoudingBoxProperty(Holder::BoxId(), a2dBoundingBox(-1.5, 0, 10, 5)));
    const std::string expected = Holding("        <o classname=\"a2dBoudingBoxProperty\" name=\"Box\" "
                                         "value=\"-1.5 0 10 5\">\n"
                                         "        </o>\n");
    const std::string xml = SaveXml(holder);
    EXPECT_EQ(xml, expected);
    Holder loaded;
    ASSERT_TRUE(LoadXml(xml, loaded));
    ASSERT_NE(Find<a2dBoudingBoxProperty>(loaded, Holder::BoxId()), nullptr);
    EXPECT_EQ(Find<a2dBoudingBoxProperty>(loaded, Holder::BoxId())->GetValue(), a2dBoundingBox(-1.5, 0, 10, 5));
}
