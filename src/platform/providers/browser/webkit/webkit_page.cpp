/*
 * Drives one web view that has no window: size, visibility and input go in through its WPE view
 * backend, and pictures come out of shared memory through TakePicture. Load progress, failures,
 * messages and closing arrive as signals, whose handlers turn them into PageListener calls. The
 * page and its callbacks share the Outlet, which belongs to the web view and can outlive the page,
 * so the destructor clears its listener before it lets go of the view.
 */
#include "platform/providers/browser/webkit/webkit_page.h"

#include <wayland-server.h>

#include <utility>

namespace parlour {
namespace {

constexpr int kStatusOk = 200;
constexpr double kPixelsPerNotch = 60;
constexpr uint32_t kShownState =
    wpe_view_activity_state_visible | wpe_view_activity_state_focused | wpe_view_activity_state_in_window;
/// In the order of PageKey.
constexpr uint32_t kKeySymbols[] = {WPE_KEY_BackSpace, WPE_KEY_Tab,  WPE_KEY_Return,  WPE_KEY_Delete,
                                    WPE_KEY_Up,        WPE_KEY_Down, WPE_KEY_Left,    WPE_KEY_Right,
                                    WPE_KEY_Home,      WPE_KEY_End,  WPE_KEY_Page_Up, WPE_KEY_Page_Down};

uint32_t EventTime() { return static_cast<uint32_t>(g_get_monotonic_time() / 1000); }

/// Objects and arrays as JSON, and no value as the empty text.
std::string TextOf(JSCValue* value) {
  // The number 2 gives "2", a string comes without quotes, and {a: 1} gives {"a":1}. A function
  // has no JSON form and gives the empty text.
  if (jsc_value_is_undefined(value)) return "";
  g_autofree char* text = jsc_value_is_object(value) ? jsc_value_to_json(value, 0) : jsc_value_to_string(value);
  return text ? text : "";
}

}  // namespace

WebKitPage::WebKitPage(WebKitWebContext* context, PageListener& listener, const PageSettings& settings)
    : _outlet(new Outlet{nullptr, &listener}) {
  static constexpr wpe_view_backend_exportable_fdo_client kClient{.export_shm_buffer = &TakePicture};
  // _settings still holds its defaults here. Apply, at the end, compares the wanted settings with
  // them and sends just the differences.
  _outlet->exportable = wpe_view_backend_exportable_fdo_create(&kClient, _outlet, _settings.width, _settings.height);
  // Called when the view's backend is destroyed, so the exportable and the outlet go together, and
  // not while the view still uses them.
  const auto release = [](void* data) {
    const std::unique_ptr<Outlet> outlet(static_cast<Outlet*>(data));
    wpe_view_backend_exportable_fdo_destroy(outlet->exportable);
  };
  _view = webkit_web_view_new_with_context(webkit_web_view_backend_new(Backend(), release, _outlet), context);
  g_signal_connect_swapped(_view, "load-changed", G_CALLBACK(LoadChanged), this);
  g_signal_connect_swapped(_view, "load-failed", G_CALLBACK(LoadFailed), this);
  g_signal_connect_swapped(_view, "decide-policy", G_CALLBACK(DecidePolicy), this);
  g_signal_connect_swapped(_view, "permission-request", G_CALLBACK(DecidePermission), this);
  g_signal_connect_swapped(_view, "close", G_CALLBACK(CloseRequested), this);
  g_signal_connect_swapped(_view, "web-process-terminated", G_CALLBACK(Terminated), this);
  Apply(settings);
}

WebKitPage::~WebKitPage() {
  // Cleared first: a script under way can keep the view and the outlet alive past the page, and
  // its answer must then find no listener. After the unref the outlet may already be deleted.
  _outlet->listener = nullptr;
  // The handlers use the page without a check, so none may stay connected to a view that lives on.
  g_signal_handlers_disconnect_by_data(_view, this);
  g_object_unref(_view);
}

void WebKitPage::Apply(const PageSettings& settings) {
  // Stored first, because StyleScrollBars reads _settings. Headers, message schemes, trusted hosts
  // and autoplay are not sent from here: Load, DecidePolicy and DecidePermission read them when
  // they need them.
  const PageSettings old = std::exchange(_settings, settings);
  if (settings.width != old.width || settings.height != old.height) {
    // A side of 0 is sent as 1, so 0 by 300 becomes 1 by 300.
    wpe_view_backend_dispatch_set_size(Backend(), std::max(settings.width, 1), std::max(settings.height, 1));
  }
  if (settings.visible != old.visible) {
    (settings.visible ? wpe_view_backend_add_activity_state : wpe_view_backend_remove_activity_state)(Backend(),
                                                                                                      kShownState);
  }
  if (settings.background != old.background) {
    WebKitColor color{settings.background.r, settings.background.g, settings.background.b, settings.background.a};
    webkit_web_view_set_background_color(_view, &color);
  }
  if (settings.horizontalScrollBar != old.horizontalScrollBar || settings.verticalScrollBar != old.verticalScrollBar) {
    StyleScrollBars();
  }
  if (settings.zoom != old.zoom) webkit_web_view_set_zoom_level(_view, settings.zoom);
  if (settings.userAgent != old.userAgent) {
    webkit_settings_set_user_agent(webkit_web_view_get_settings(_view), settings.userAgent.c_str());
  }
}

void WebKitPage::Load(const std::string& url) {
  g_autoptr(WebKitURIRequest) request = webkit_uri_request_new(url.c_str());
  // Only HTTP has them.
  if (SoupMessageHeaders* headers = webkit_uri_request_get_http_headers(request)) {
    for (const auto& [name, value] : _settings.headers)
      soup_message_headers_replace(headers, name.c_str(), value.c_str());
  }
  webkit_web_view_load_request(_view, request);
}

void WebKitPage::LoadHtml(const std::string& html, const std::string& baseUrl) {
  webkit_web_view_load_html(_view, html.c_str(), baseUrl.empty() ? nullptr : baseUrl.c_str());
}

std::string WebKitPage::Url() {
  const char* url = webkit_web_view_get_uri(_view);
  return url ? url : "";
}

void WebKitPage::RunScript(const std::string& script, int request) {
  using Asker = std::pair<Outlet*, int>;
  // Gets the outlet and not the page, since the answer may come after the page is gone. The
  // pending call keeps the view, and with it the outlet.
  const auto answer = [](GObject* view, GAsyncResult* outcome, void* data) {
    const std::unique_ptr<Asker> asker(static_cast<Asker*>(data));
    g_autoptr(GError) error = nullptr;
    // Null when the script failed; the listener then gets the error's message in place of the
    // value.
    g_autoptr(WebKitJavascriptResult) result =
        webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(view), outcome, &error);
    if (PageListener* listener = asker->first->listener) {
      listener->OnScriptAnswered(asker->second, result,
                                 result ? TextOf(webkit_javascript_result_get_js_value(result)) : error->message);
    }
  };
  webkit_web_view_run_javascript(_view, script.c_str(), nullptr, answer, new Asker(_outlet, request));
}

void WebKitPage::SendPointer(PagePointer pointer) {
  using enum PagePointer::Action;
  // A finger is sent as a single touch point with id 0, so there is one touch at a time, and
  // _mouseHeld stays as it was.
  if (pointer.isFinger) {
    const auto type = pointer.action == Press  ? wpe_input_touch_event_type_down
                      : pointer.action == Move ? wpe_input_touch_event_type_motion
                                               : wpe_input_touch_event_type_up;
    const wpe_input_touch_event_raw point{type, EventTime(), 0, pointer.x, pointer.y};
    wpe_input_touch_event event{&point, 1, type, 0, point.time, 0};
    wpe_view_backend_dispatch_touch_event(Backend(), &event);
    return;
  }
  const bool moves = pointer.action == Move;
  // Kept between calls, since a move does not say whether the button is down. A press sends button
  // 1 and state 1, a move after it the same, the release 1 and 0, and a move after that 0 and 0.
  if (!moves) _mouseHeld = pointer.action == Press;
  wpe_input_pointer_event event{
      .type = moves ? wpe_input_pointer_event_type_motion : wpe_input_pointer_event_type_button,
      .time = EventTime(),
      .x = pointer.x,
      .y = pointer.y,
      .button = !moves || _mouseHeld,
      .state = _mouseHeld,
      .modifiers = _mouseHeld ? uint32_t{wpe_input_pointer_modifier_button1} : 0};
  wpe_view_backend_dispatch_pointer_event(Backend(), &event);
}

void WebKitPage::SendWheel(int x, int y, float notchesRight, float notchesUp) {
  // The 2d mask tells the receiver that the base passed below is the start of a larger event with
  // both axes.
  const auto type = static_cast<wpe_input_axis_event_type>(wpe_input_axis_event_type_mask_2d |
                                                           wpe_input_axis_event_type_motion_smooth);
  // Only the horizontal sign is turned: 1 notch right gives -60, 2 notches up give 120.
  wpe_input_axis_2d_event event{
      {type, EventTime(), x, y}, -notchesRight * kPixelsPerNotch, notchesUp * kPixelsPerNotch};
  wpe_view_backend_dispatch_axis_event(Backend(), &event.base);
}

void WebKitPage::SendKey(PageKey key, bool shift, bool control) {
  // The key's value is the index, so a key added to PageKey needs its symbol at the same position
  // in the table.
  SendKeySymbol(kKeySymbols[static_cast<size_t>(key)], shift, control);
}

void WebKitPage::SendCharacter(char32_t character, bool control) {
  // Shift is left out because the character already has its case: A and a have key codes of their
  // own.
  SendKeySymbol(wpe_unicode_to_key_code(character), false, control);
}

void WebKitPage::SendKeySymbol(uint32_t symbol, bool shift, bool control) {
  const uint32_t modifiers = shift * wpe_input_keyboard_modifier_shift | control * wpe_input_keyboard_modifier_control;
  for (const bool pressed : {true, false}) {
    wpe_input_keyboard_event event{EventTime(), symbol, 0, pressed, modifiers};
    wpe_view_backend_dispatch_keyboard_event(Backend(), &event);
  }
}

void WebKitPage::TakePicture(void* data, wpe_fdo_shm_exported_buffer* buffer) {
  const Outlet& outlet = *static_cast<Outlet*>(data);
  wl_shm_buffer* picture = wpe_fdo_shm_exported_buffer_get_shm_buffer(buffer);
  const int width = wl_shm_buffer_get_width(picture);
  // Below, this is divided by 4 because width times 4 could overflow. A stride of 1280 bytes has
  // room for 320 pixels, so a picture 321 wide is passed over.
  const int stride = wl_shm_buffer_get_stride(picture);
  // The page's process, which is not trusted, chose these numbers.
  if (outlet.listener && stride / 4 >= width) {
    // Between begin and end Wayland copes with a client that shrinks the memory during the read.
    // The listener may use the pixels only until OnPicture returns.
    wl_shm_buffer_begin_access(picture);
    outlet.listener->OnPicture(static_cast<const uint8_t*>(wl_shm_buffer_get_data(picture)), width,
                               wl_shm_buffer_get_height(picture), stride);
    wl_shm_buffer_end_access(picture);
  }
  // Done for skipped pictures too: the page needs its buffer back, and waits for the frame to
  // complete before it shows the next.
  wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(outlet.exportable, buffer);
  wpe_view_backend_exportable_fdo_dispatch_frame_complete(outlet.exportable);
}

void WebKitPage::LoadChanged(WebKitPage* page, WebKitLoadEvent event) {
  if (event == WEBKIT_LOAD_STARTED) {
    page->_loadFailed = false;
    page->_outlet->listener->OnStarted(page->Url());
  } else if (event == WEBKIT_LOAD_FINISHED && !page->_loadFailed) {
    WebKitWebResource* resource = webkit_web_view_get_main_resource(page->_view);
    WebKitURIResponse* response = resource ? webkit_web_resource_get_response(resource) : nullptr;
    // A file, a given text and a page out of the history have no status.
    const int status = response ? webkit_uri_response_get_status_code(response) : 0;
    // An HTTP error such as 404 still counts as a finished load and is passed on with its status.
    page->_outlet->listener->OnFinished(status != 0 ? status : kStatusOk, page->Url());
  }
}

gboolean WebKitPage::LoadFailed(WebKitPage* page, WebKitLoadEvent, const char*, GError* error) {
  page->_loadFailed = true;
  page->_outlet->listener->OnFailed(error->code, error->message);
  // True keeps WebKit from showing an error page of its own.
  return true;
}

gboolean WebKitPage::DecidePolicy(WebKitPage* page, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  // A response is left to WebKit's default handling; it is no navigation decision, so the cast
  // below would not fit it.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return false;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const std::string url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string scheme = url.substr(0, url.find(':'));
  // Checked before the kind of decision, so a message is caught whether it was meant for this page
  // or for a new window, and is not loaded.
  if (page->_settings.messageSchemes.contains(scheme)) {
    webkit_policy_decision_ignore(decision);
    page->_outlet->listener->OnMessage(url);
  } else if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    // There are no further windows, so a link that wants one opens here, without the app's headers.
    webkit_policy_decision_ignore(decision);
    if (scheme == "http" || scheme == "https") webkit_web_view_load_uri(page->_view, url.c_str());
  } else {
    g_autoptr(WebKitWebsitePolicies) policies = webkit_website_policies_new_with_policies(
        "autoplay", page->_settings.autoPlay ? WEBKIT_AUTOPLAY_ALLOW : WEBKIT_AUTOPLAY_DENY, nullptr);
    webkit_policy_decision_use_with_policies(decision, policies);
  }
  return true;
}

gboolean WebKitPage::DecidePermission(WebKitPage* page, WebKitPermissionRequest* request) {
  // The address of the page shown decides. One that does not parse, or has no host, as with a
  // file, is denied.
  g_autoptr(GUri) url = g_uri_parse(page->Url().c_str(), G_URI_FLAGS_PARSE_RELAXED, nullptr);
  const char* host = url ? g_uri_get_host(url) : nullptr;
  const bool trusted = host && *host && page->_settings.trustedHosts.contains(host);
  trusted ? webkit_permission_request_allow(request) : webkit_permission_request_deny(request);
  return true;
}

void WebKitPage::StyleScrollBars() {
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(_view);
  // Earlier sheets go first, or each change would add one more on top of the last.
  webkit_user_content_manager_remove_all_style_sheets(content);
  if (_settings.horizontalScrollBar && _settings.verticalScrollBar) return;
  // Styling one bar takes the browser's own look from both.
  const auto thickness = [](bool shown) { return shown ? "6px" : "0"; };
  // Width sizes the vertical bar and height the horizontal one: with just the vertical bar shown,
  // the rule reads width:6px;height:0.
  g_autofree char* style =
      g_strdup_printf("::-webkit-scrollbar{width:%s;height:%s}::-webkit-scrollbar-thumb{background:#8888}",
                      thickness(_settings.verticalScrollBar), thickness(_settings.horizontalScrollBar));
  g_autoptr(WebKitUserStyleSheet) sheet = webkit_user_style_sheet_new(style, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                                      WEBKIT_USER_STYLE_LEVEL_AUTHOR, nullptr, nullptr);
  webkit_user_content_manager_add_style_sheet(content, sheet);
}

}  // namespace parlour
