// SPDX-License-Identifier: MIT
// The page's side of the form layer's browser half: elements made, styled
// and found by number, text measured, and the page's last words. Every
// control is one absolutely placed element; the C++ side computes every
// position and size and hands over CSS values.
mergeInto(LibraryManager.library, {
  $Dom: {
    elements: [null],
    measurer: null,
    element: function (id) { return Dom.elements[id] || null; },
    // A line of a memo: its words unbreakable, so that a wrapping memo breaks
    // at blanks only, as the desktop's memos do, never inside a word or
    // after a hyphen.
    fillLine: function (line, text) {
      line.replaceChildren();
      var parts = text.split(/( +)/);
      for (var i = 0; i < parts.length; ++i) {
        if (!parts[i]) continue;
        if (parts[i][0] === ' ') {
          line.appendChild(document.createTextNode(parts[i]));
        } else {
          var word = document.createElement('span');
          word.className = 'dunrel-word';
          word.textContent = parts[i];
          line.appendChild(word);
        }
      }
    },
  },

  // A new element of a kind ("div", "canvas"), with the class name given,
  // appended to element `parent` or to the page's body for 0; its number.
  dunrel_dom_create__deps: ['$Dom'],
  dunrel_dom_create: function (tag, className, parent) {
    var e = document.createElement(UTF8ToString(tag));
    e.className = UTF8ToString(className);
    var id = Dom.elements.length;
    Dom.elements.push(e);
    (parent ? Dom.element(parent) : document.body).appendChild(e);
    return id;
  },

  // Marks an element as a control's own, which the pointer finds; the parts
  // inside a control (a bar's arrows, a panel's caption) are not marked.
  dunrel_dom_mark__deps: ['$Dom'],
  dunrel_dom_mark: function (id, on) {
    if (on) Dom.element(id).dataset.control = id;
    else delete Dom.element(id).dataset.control;
  },

  dunrel_dom_append__deps: ['$Dom'],
  dunrel_dom_append: function (parent, child) { Dom.element(parent).appendChild(Dom.element(child)); },

  dunrel_dom_remove__deps: ['$Dom'],
  dunrel_dom_remove: function (id) {
    var e = Dom.element(id);
    if (e) e.remove();
    Dom.elements[id] = null;
  },

  dunrel_dom_set_id__deps: ['$Dom'],
  dunrel_dom_set_id: function (id, name) { Dom.element(id).id = UTF8ToString(name); },

  // One CSS property; an empty value removes it.
  dunrel_dom_css__deps: ['$Dom'],
  dunrel_dom_css: function (id, property, value) {
    Dom.element(id).style.setProperty(UTF8ToString(property), UTF8ToString(value));
  },

  dunrel_dom_text__deps: ['$Dom'],
  dunrel_dom_text: function (id, text) { Dom.element(id).textContent = UTF8ToString(text); },


  // The viewport's size in the device's pixels.
  dunrel_dom_viewport: function (w, h) {
    var ratio = window.devicePixelRatio || 1;
    HEAP32[w >> 2] = Math.round(document.documentElement.clientWidth * ratio);
    HEAP32[h >> 2] = Math.round(document.documentElement.clientHeight * ratio);
  },

  // Whether a modal dialog of the page is open, which takes the keys.
  dunrel_dom_modal_open: function () { return document.querySelector('dialog[open]') ? 1 : 0; },

  // A memo's lines: one element each, so that a line is replaced alone and
  // every line keeps its row.
  dunrel_dom_lines__deps: ['$Dom'],
  dunrel_dom_lines: function (id, text) {
    var e = Dom.element(id);
    e.replaceChildren();
    var lines = UTF8ToString(text).split('\n');
    for (var i = 0; i < lines.length; ++i) {
      var line = document.createElement('div');
      line.className = 'dunrel-line';
      Dom.fillLine(line, lines[i]);
      e.appendChild(line);
    }
  },

  dunrel_dom_line__deps: ['$Dom'],
  dunrel_dom_line: function (id, index, text) {
    var line = Dom.element(id).children[index];
    if (line) Dom.fillLine(line, UTF8ToString(text));
  },

  // The width of a text in a CSS font, in CSS pixels.
  dunrel_dom_text_width__deps: ['$Dom'],
  dunrel_dom_text_width: function (font, text) {
    if (!Dom.measurer) Dom.measurer = document.createElement('canvas').getContext('2d');
    Dom.measurer.font = UTF8ToString(font);
    return Dom.measurer.measureText(UTF8ToString(text)).width;
  },

  // The number of the topmost control under a point of the viewport, 0 for none.
  dunrel_dom_control_at: function (x, y) {
    var e = document.elementFromPoint(x, y);
    var control = e && e.closest('[data-control]');
    return control ? Number(control.dataset.control) : 0;
  },

  // The error box: a modal dialog of the page with the message and an OK
  // button; the page goes on running behind it.
  dunrel_dom_error_box: function (title, message, ok) {
    var d = document.createElement('dialog');
    d.className = 'dunrel-error';
    var h = document.createElement('h1');
    h.textContent = UTF8ToString(title);
    var p = document.createElement('p');
    p.textContent = UTF8ToString(message);
    var f = document.createElement('form');
    f.method = 'dialog';
    var b = document.createElement('button');
    b.textContent = UTF8ToString(ok);
    f.appendChild(b);
    d.append(h, p, f);
    d.addEventListener('close', function () { d.remove(); });
    document.body.appendChild(d);
    d.showModal();
  },

  // The program has ended: the page says so, and a reload starts it again.
  dunrel_dom_ended__deps: ['$Dom'],
  dunrel_dom_ended: function (text) {
    for (var i = 1; i < Dom.elements.length; ++i) {
      if (Dom.elements[i]) Dom.elements[i].remove();
      Dom.elements[i] = null;
    }
    var p = document.createElement('p');
    p.className = 'dunrel-ended';
    p.textContent = UTF8ToString(text);
    document.body.appendChild(p);
    document.title = UTF8ToString(text);
    document.body.dataset.ended = '1';
  },
});
