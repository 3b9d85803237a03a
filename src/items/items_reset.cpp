/*
 * Resets the inventory window, container, merchant, trade and equipment globals, then passes the
 * scope down to the UI layer's reset.
 */
#include "items/items_reset.h"

#include "items/container.h"
#include "items/inventory_window.h"
#include "items/merchant.h"
#include "items/paperdoll.h"
#include "items/trade_mode.h"
#include "ui/ui_reset.h"

void Reset_Items_Layer(TResetScope scope) {
    Reset_Inventory_Window();
    Reset_Container_Globals();
    Reset_Merchant_Globals();
    Reset_Trade_Globals();
    Reset_Paperdoll_Globals();
    Reset_UI_Layer(scope);
}
