// SPDX-License-Identifier: MIT
// TApplication: the one application object, `forms::Application`.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "Form.h"

namespace forms {

class TApplication : public TObject {
public:
    // Readies the toolkit for other threads' wake-ups and reads the user's
    // decimal separator; numbers keep being parsed and printed in the "C"
    // locale. Call before anything else of the form layer.
    void Initialize();

    // Constructs a form into `reference`, runs its OnCreate and makes the
    // first form created the main form. An exception thrown by OnCreate is
    // shown (ShowException) and the form stays.
    template <class T>
    void CreateForm(T*& reference) {
        T* form = new T();
        reference = form;
        AddForm(form);
    }

    // The name and the icon that desktops show for every window made from
    // here on: the window class (the name, and its capitalised form) groups
    // them and matches a desktop entry; the icon is a PNG file's bytes.
    void SetWindowClass(const std::string& name);
    void SetIcon(const unsigned char* png, std::size_t size);

    // Shows the main form and runs the message loop until it is closed,
    // then fires each form's OnDestroy and deletes the forms. Where the
    // host owns the loop (a browser), it returns once the form shows, and
    // the host runs HandleMessage from a callback of its own.
    void Run();

    // One step of the loop: waits for an event or a wake-up and handles
    // what came, the calls other threads synchronised included. Once the
    // main form has closed it fires each form's OnDestroy, deletes the
    // forms and returns false, as every later call does.
    bool HandleMessage();

    // The modal error box with the exception's message.
    void ShowException(const std::exception& e);

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    std::string Title;  // the error box's title; the program's name

private:
    void AddForm(TForm* form);
    void DestroyForms();
    std::vector<TForm*> forms_;
};

extern TApplication* Application;

}  // namespace forms
