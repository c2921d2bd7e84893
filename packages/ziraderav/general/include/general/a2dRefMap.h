// a2dRefMap: map from object id to object, used to keep shared objects shared
// while cloning and, for the IO handlers built on it, while reading.
#pragma once

#include <wx/string.h>

#include <unordered_map>

#include "general/a2dObject.h"

// Objects by the decimal text of their id.
typedef std::unordered_map<wxString, a2dObject*> a2dHashMapIntToObject;

// Reference resolution after reading (pending references, LinkReferences) is added
// with the object-tree reader.
class a2dRefMap : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(a2dRefMap);

public:
    a2dRefMap();
    a2dRefMap(const a2dRefMap& other, CloneOptions options = clone_flat, a2dRefMap* refs = nullptr);
    ~a2dRefMap() override;

    a2dHashMapIntToObject& GetObjectHashMap() { return m_objecthashmap; }
    const a2dHashMapIntToObject& GetObjectHashMap() const { return m_objecthashmap; }

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    a2dHashMapIntToObject m_objecthashmap;
};
