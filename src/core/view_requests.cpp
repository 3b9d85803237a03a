#include "core/view_requests.h"

namespace {

TFramePresenter g_presenter = nullptr;
TOverlayChooser g_overlay_chooser = nullptr;

}  // namespace

void Set_Frame_Presenter(TFramePresenter presenter) {
    g_presenter = presenter;
}

void Show_Frame_At_Once() {
    if (g_presenter) g_presenter();
}

int32_t Overlay_Update() {
    if (g_overlay_chooser) g_overlay_chooser();
    return 0;
}

void Set_Overlay_Chooser(TOverlayChooser chooser) {
    g_overlay_chooser = chooser;
}
