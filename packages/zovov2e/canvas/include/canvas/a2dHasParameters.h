// a2dHasParameters: a canvas object with a table of named, typed parameter values.
// The ids of parameters are made per object, on demand, and belong to the table; keys
// are told apart by the identity of the id, not by its name. The table is not saved.
#pragma once

#include <utility>
#include <vector>

#include "canvas/a2dCanvasObject.h"
#include "general/a2dNamedProperty.h"
#include "general/a2dPropertyId.h"

class a2dHasParameters : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dHasParameters);

public:
    typedef std::vector<std::pair<a2dSmrtPtr<a2dPropertyId>, a2dSmrtPtr<a2dNamedProperty>>> ParameterTable;

    explicit a2dHasParameters(double x = 0.0, double y = 0.0);
    // The copy's table starts empty, whatever the options.
    a2dHasParameters(const a2dHasParameters& other, CloneOptions options, a2dRefMap* refs);
    // Values are released before their ids.
    ~a2dHasParameters() override;

    // A name taken by another value type is refused with a logged warning.
    void AddStringParameter(const wxString& name, const wxString& value);
    void AddIntegerParameter(const wxString& name, int value);
    void AddBoolParameter(const wxString& name, bool value);
    void AddDoubleParameter(const wxString& name, double value);

    // The first id of the table named exactly name, or null.
    a2dPropertyId* FindParameterId(const wxString& name) const;
    a2dNamedProperty* GetParameter(const wxString& name) const;
    a2dNamedProperty* GetParameter(const a2dPropertyId* id) const;
    // Stores property under id, which is added when the table lacks it.
    void SetParameter(a2dPropertyId* id, a2dNamedProperty* property);

    const ParameterTable& GetParameters() const { return m_parameters; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // The adders: T and P name the typed id and its property class.
    template <class T, class P>
    void AddParameter(const wxString& name, const T& value, const T& defaultValue, const char* function);

    ParameterTable m_parameters;
};
