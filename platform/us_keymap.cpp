#include "platform/us_keymap.h"

#include <xkbcommon/xkbcommon.h>

namespace ortivo {

namespace {

constexpr char Rules[] = "evdev";
constexpr char Model[] = "pc105";
constexpr char Layout[] = "us";

}  // namespace

std::unique_ptr<UsKeymap> UsKeymap::Create() {
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (context == nullptr) return nullptr;
  const xkb_rule_names names = {Rules, Model, Layout, "", ""};
  xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (keymap == nullptr) {
    xkb_context_unref(context);
    return nullptr;
  }
  xkb_state* plain = xkb_state_new(keymap);
  xkb_state* shifted = xkb_state_new(keymap);
  const xkb_mod_index_t shift = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
  if (plain == nullptr || shifted == nullptr || shift == XKB_MOD_INVALID) {
    xkb_state_unref(plain);
    xkb_state_unref(shifted);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return nullptr;
  }
  xkb_state_update_mask(shifted, xkb_mod_mask_t{1} << shift, 0, 0, 0, 0, 0);
  return std::unique_ptr<UsKeymap>(new UsKeymap(context, keymap, plain, shifted));
}

UsKeymap::UsKeymap(xkb_context* context, xkb_keymap* keymap, xkb_state* plain, xkb_state* shifted)
    : context_(context), keymap_(keymap), plain_(plain), shifted_(shifted) {}

UsKeymap::~UsKeymap() {
  xkb_state_unref(shifted_);
  xkb_state_unref(plain_);
  xkb_keymap_unref(keymap_);
  xkb_context_unref(context_);
}

char32_t UsKeymap::character(quint32 keycode, bool shift) const {
  return xkb_state_key_get_utf32(shift ? shifted_ : plain_, keycode);
}

}  // namespace ortivo
