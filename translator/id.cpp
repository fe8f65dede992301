#include "id.h"

ID* IDList::GetID(const std::string& strID, unsigned bDom)
{
    List& list = Select(bDom);
    if (list.records.empty())
        return nullptr;
    auto found = list.newestByName.find(strID);
    return found == list.newestByName.end() ? nullptr : found->second;
}

ID* IDList::AddID(const std::string& strID, unsigned bDom)
{
    List& list = Select(bDom);
    list.records.push_back(std::make_unique<ID>());
    ID* record = list.records.back().get();
    record->bName = strID;
    list.newestByName[strID] = record;
    return record;
}

void IDList::DeleteLocal()
{
    local = List{};
}

void IDList::DeleteGlobal()
{
    global = List{};
}

std::vector<const ID*> IDList::Records(unsigned bDom) const
{
    const List& list = bDom ? local : global;
    std::vector<const ID*> newestFirst;
    newestFirst.reserve(list.records.size());
    for (auto record = list.records.rbegin(); record != list.records.rend(); ++record)
        newestFirst.push_back(record->get());
    return newestFirst;
}
