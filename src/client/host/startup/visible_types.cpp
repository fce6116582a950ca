#include "client/host/startup/visible_types.h"

#include <unordered_set>

#include "client/host/startup/lua_binder.h"
#include "platform/meta/describe.h"
#include "platform/meta/type_catalog.h"

namespace parlour {
namespace {

class TypeWalk {
 public:
  void Reach(const TypeInfo* type) {
    if (!type || !_seen.insert(type).second) return;
    types.push_back(type);
    Reach(type->Base());
    const Members& members = type->Own();
    for (const Field& field : members.fields) Reach(field.get.signature);
    for (const MethodGroup& group : members.methods) Reach(group);
    Reach(members.constructors);
  }

  std::vector<const TypeInfo*> types;

 private:
  void Reach(const MethodGroup& group) {
    for (const Method& form : group.overloads) Reach(form.signature);
  }

  void Reach(const Signature& signature) {
    for (const ValueType* type : signature.parameters) Reach(*type);
    for (const ValueType* type : signature.results) Reach(*type);
  }

  void Reach(const ValueType& type) {
    Reach(type.type);
    if (type.element) Reach(*type.element);
    if (type.key) Reach(*type.key);
    if (type.signature) Reach(*type.signature);
  }

  std::unordered_set<const TypeInfo*> _seen;
};

}  // namespace

std::vector<const TypeInfo*> VisibleTypes() {
  TypeWalk walk;
  for (const TypeInfo* type : TypeCatalog::All()) walk.Reach(type);
  for (const LuaBinder::Row& row : LuaBinder::Rows()) walk.Reach(row.type);
  for (const TypeInfo* type : kTypeList<List, Map>) walk.Reach(type);
  return std::move(walk.types);
}

}  // namespace parlour
