// The link-following tag-groups master: a double click follows the link of the object
// under the pointer, and is the master's own double click elsewhere.
#include "a2dMasterToolTestSupport.h"

#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dMasterTagGroups3Link.h"
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dDocviewGlobal.h"

#include <wx/filename.h>
#include <wx/uri.h>

#include <gtest/gtest.h>

namespace
{
// A document manager that records what it is asked to open.
class OpenRecorder : public a2dDocumentCommandProcessor
{
public:
    a2dError CreateDocument(const wxString& path, a2dDocumentFlagMask, a2dDocumentTemplate*, int,
                            a2dTemplateFlagMask) override
    {
        paths.push_back(path);
        return a2dError_Canceled;
    }
    std::vector<wxString> paths;
};

class LinkMaster : public a2dMasterTagGroups3Link
{
public:
    using a2dMasterTagGroups3Link::a2dMasterTagGroups3Link;
    void EditStyle(a2dCanvasObject* object, bool, bool) override { styled.push_back(object); }
    std::vector<a2dCanvasObject*> styled;
};

struct LinkFixture : MasterFixture<LinkMaster>
{
    a2dSmrtPtr<a2dDocumentCommandProcessor> previousManager = a2dTheDocviewGlobal->GetDocviewCommandProcessor();
    a2dSmrtPtr<OpenRecorder> manager = new OpenRecorder;
    LinkFixture()
    {
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(manager.Get());
        Habitat()->GetConnectionGenerator()->SetGeneratePinsOnAnyObject(false);
    }
    ~LinkFixture()
    {
        part->SetShowObject(root);
        a2dTheDocviewGlobal->SetDocviewCommandProcessor(previousManager.Get());
    }
};
} // namespace

TEST(a2dMasterTagGroups3LinkTest, DoubleClickOnAnInstanceShowsItsDiagram)
{
    LinkFixture f;
    a2dSmrtPtr<a2dCameleon> cameleon = new a2dCameleon("pump");
    a2dDiagram* diagram = cameleon->GetDiagram(true);
    ASSERT_TRUE(diagram && diagram->GetDrawing());
    diagram->GetDrawing()->Append(new a2dRect(0, 0, 20, 20));
    a2dCameleonInst* instance = new a2dCameleonInst(300, 150, diagram);
    f.root->Append(instance);
    f.root->Update(a2dCanvasObject::updatemask_force);
    double x = 0.0, y = 0.0;
    instance->GetBbox().GetCentre(x, y);
    f.Move(x, y);
    f.DoubleClick(x, y);
    EXPECT_EQ(f.part->GetShowObject(), diagram->GetDrawing()->GetRootObject());
    EXPECT_TRUE(f.master->styled.empty());
    EXPECT_FALSE(f.master->GetPressPending());
    EXPECT_EQ(f.Top(), f.master.Get());
}

TEST(a2dMasterTagGroups3LinkTest, DoubleClickOnAFileLinkOpensTheFile)
{
    a2dTest::TempDir dir;
    const wxString path = wxFileName(dir.Path(), "other plan.cvg").GetFullPath();
    a2dTest::WriteBytes(path, "<cvg/>");
    LinkFixture f;
    a2dCanvasObject::PROPID_URI->SetPropertyToObject(f.rect2.Get(),
                                                     wxURI(wxFileName::FileNameToURL(wxFileName(path))));
    f.Move(150, 220);
    f.DoubleClick(150, 220);
    ASSERT_EQ(f.manager->paths.size(), 1u);
    EXPECT_EQ(f.manager->paths[0], path);
    EXPECT_TRUE(f.master->styled.empty());
    EXPECT_EQ(f.part->GetShowObject(), f.root);
}

// No link, or a key held: the master's own double click.
TEST(a2dMasterTagGroups3LinkTest, ElsewhereTheDoubleClickIsTheMastersOwn)
{
    LinkFixture f;
    f.Move(50, 220);
    f.DoubleClick(50, 220);
    ASSERT_EQ(f.master->styled.size(), 1u);
    EXPECT_EQ(f.master->styled[0], f.rect1.Get());
    EXPECT_TRUE(f.manager->paths.empty());

    a2dCanvasObject::PROPID_URI->SetPropertyToObject(f.rect2.Get(), wxURI("file:///nowhere/plan.cvg"));
    f.Move(150, 220, wxMOD_SHIFT);
    f.DoubleClick(150, 220, wxMOD_SHIFT);
    EXPECT_TRUE(f.manager->paths.empty());
    EXPECT_EQ(f.master->styled.size(), 2u);
}
