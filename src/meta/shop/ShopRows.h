// The shop's rows: what each product's row says, and how a row looks.
#pragma once

#include <string>
#include <vector>

#include "foundation/list/ListViewItemDesc.h"
#include "foundation/records/IAPProductDef.h"

namespace pellora {

class ListViewManager;
class Node;

/// By `iapOrder`; products of one order keep theirs. The packs take the pack pictures in turn.
std::vector<ListViewItemDesc> shopRows(std::vector<IAPProductDef> products);
/// In the same order, at the catalogue's prices and with the picture that goes with each `iapOrder`.
std::vector<ListViewItemDesc> localPackRows(std::vector<IAPProductDef> products);

/// An empty list that fills `parent`.
ListViewManager& addShopList(Node& parent, std::string name);
/// Ends the last fill, with its listeners. A row's button is "buy-" and its product's id, or "free".
void fillShopList(ListViewManager& list, const std::vector<ListViewItemDesc>& rows);

}  // namespace pellora
