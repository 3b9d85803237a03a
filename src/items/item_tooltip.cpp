#include "items/item_tooltip.h"

// Until tooltips are built, none is drawn.
int32_t Item_Tooltip(const std::shared_ptr<TItem>&, int32_t) { return 0; }
