#include "model/ItemLUTClass.h"

ItemLUTClass::UniqueInfoClass ItemLUTClass::GetUniqueItem(int /*index*/) {
    // The table of unique items is empty: no index has an item.
    return {};
}
