// a2dViewTemplate: one kind of view for one document type; creates views of its
// view class and hands them to its view connector to be placed.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

#include "general/a2dObject.h"
#include "docview/a2dTemplateFlagSet.h"

class wxPageSetupDialogData;
class a2dDocument;
class a2dView;
class a2dViewConnector;

class a2dViewTemplate : public a2dObject
{
    wxDECLARE_CLASS(a2dViewTemplate);

public:
    a2dViewTemplate(const wxString& descr, const wxString& docTypeName,
                    const wxString& viewTypeName, wxClassInfo* viewClassInfo = nullptr,
                    a2dViewConnector* connector = nullptr,
                    a2dTemplateFlagMask flags = a2dTemplateFlagSet::DEFAULT,
                    const wxSize& size = wxDefaultSize);
    ~a2dViewTemplate() override;

    a2dObject* Own() override;
    bool Release() override;

    // A new view of the view class on document (null when none can be made): attached
    // to the document, named and sent wxEVT_CREATE_VIEW, placed by the connector
    // (wxEVT_POST_CREATE_VIEW) and activated.
    virtual a2dView* CreateView(a2dDocument* document, a2dDocumentFlagMask flags = 0);

    const wxSize& GetInitialSize() const { return m_initialSize; }
    a2dTemplateFlagMask GetFlags() const { return m_flags.GetFlags(); }
    bool GetFlag(a2dTemplateFlagMask flag) const { return m_flags.GetFlag(flag); }
    void SetFlags(a2dTemplateFlagMask mask) { m_flags.SetFlags(mask); }
    bool CheckMask(a2dTemplateFlagMask mask) const { return m_flags.CheckMask(mask); }
    const wxString& GetDescription() const { return m_description; }
    const wxString& GetDocumentTypeName() const { return m_docTypeName; }
    const wxString& GetViewTypeName() const { return m_viewTypeName; }
    wxClassInfo* GetViewClassInfo() const { return m_viewClassInfo; }
    a2dViewConnector* GetViewConnector() const { return m_connector.Get(); }

    wxPageSetupDialogData* GetPageSetupData() const { return m_pageSetupData; }
    // Owns data (may be null); the previous settings are deleted.
    void SetPageSetupData(wxPageSetupDialogData* data);

protected:
    // View templates are not cloned.
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;
    // Nor written or read as objects.
    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override;
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override;

    wxSize m_initialSize;
    a2dTemplateFlagSet m_flags;
    wxString m_description;
    wxString m_docTypeName;
    wxString m_viewTypeName;
    wxClassInfo* m_viewClassInfo;
    a2dSmrtPtr<a2dViewConnector> m_connector;
    wxPageSetupDialogData* m_pageSetupData = nullptr;
};

typedef std::vector<a2dSmrtPtr<a2dViewTemplate>> a2dViewTemplateList;
