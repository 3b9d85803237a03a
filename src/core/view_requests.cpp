#include "core/view_requests.h"

namespace {

TFramePresenter g_presenter = nullptr;

}  // namespace

void Set_Frame_Presenter(TFramePresenter presenter) {
    g_presenter = presenter;
}

void Show_Frame_At_Once() {
    if (g_presenter) g_presenter();
}

int32_t Overlay_Update() {
    return 0;
}
