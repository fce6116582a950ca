/*
 * Lists the browser's types, the edge enum and both event types included, for the type catalog.
 */
#include "platform/providers/browser/browser_types.h"

#include "platform/providers/browser/browser_view.h"

namespace parlour {

TypeList BrowserTypes() {
  return kTypeList<BrowserEdge, BrowserMessage, BrowserResult, BrowserView, BrowserView::PageEvent,
                   BrowserView::MessageEvent>;
}

}  // namespace parlour
