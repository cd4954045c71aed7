// Captions with an accelerator: "&Novo" shows N underlined and Alt+N presses the
// control; "&&" is one "&". Buttons, check boxes, tabs, group boxes and menu items
// read captions so; labels and panels show their text as it is (it is often data).

// The caption's text without its marks, and the accelerator's letter (lower case, '' when none).
export function accelParts(caption: string | undefined): { text: string; key: string; at: number } {
  const s = caption ?? '';
  let text = '';
  let key = '';
  let at = -1;
  for (let i = 0; i < s.length; i++) {
    if (s[i] !== '&' || i + 1 >= s.length) {
      text += s[i];
      continue;
    }
    i++;
    if (s[i] !== '&' && at < 0 && s[i] !== ' ') {
      at = text.length;
      key = s[i].toLocaleLowerCase('pt-BR');
    }
    text += s[i];
  }
  return { text, key, at };
}

// Writes the caption into el (the accelerator's letter in <u>; text, never markup)
// and returns the accelerator's letter.
export function setAccelText(el: HTMLElement, caption: string | undefined): string {
  const { text, key, at } = accelParts(caption);
  const shown = at < 0 ? text : `${text.slice(0, at)}\u0000${text.slice(at)}`;
  if (el.dataset.cap === shown) return key;
  el.dataset.cap = shown;
  if (at < 0) {
    el.textContent = text;
  } else {
    const u = document.createElement('u');
    u.textContent = text[at];
    el.replaceChildren(document.createTextNode(text.slice(0, at)), u, document.createTextNode(text.slice(at + 1)));
  }
  return key;
}

// The plain text of a caption, for places that take a string (a check box's label, a menu item).
export function accelPlain(caption: string | undefined): string {
  return accelParts(caption).text;
}
