/*
 * Holds one probe pointer that span scopes call as they are built and destroyed; with none set,
 * nothing is called.
 */
#include "core/work_probe.h"

namespace {

TWorkProbe g_probe = nullptr;

}  // namespace

void Set_Work_Probe(TWorkProbe probe) {
    g_probe = probe;
}

void Reset_Work_Probe() {
    g_probe = nullptr;
}

TWorkSpanScope::TWorkSpanScope(TWorkSpan span, const std::string& name) : span_(span) {
    if (!g_probe) return;
    name_ = name;
    g_probe(span_, true, name_);
}

TWorkSpanScope::~TWorkSpanScope() {
    if (g_probe) g_probe(span_, false, name_);
}
