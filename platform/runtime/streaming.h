// Text form resources: reading them into live components, writing live components
// back, and the resources the build embeds in the program.
//
//   object Form1: TForm1
//     Caption = 'Notes '#20320'好'
//     Font.Name = 'MS Sans Serif'
//     object Memo1: TMemo
//       Lines.Strings = (
//         'first'
//         'second')
//       PopupMenu = PopupMenu1
//       OnKeyDown = Memo1KeyDown
//     end
//   end
//
// Strings are UTF-8 in the file or #nnnn UTF-16 codes; in memory they are AnsiString
// in the code page in force. Identifiers compare without regard to case.
#pragma once

#include <string>
#include <string_view>

#include "classes.h"

// Applies a resource to Root, an existing component of the resource's top class (or
// of a class derived from it). Root and every component read are in csLoading while
// their properties are set. Each child is created with Root as its owner and the
// enclosing object as its parent component, named, and put into Root's field of that
// name. Collections are filled between BeginUpdate and EndUpdate, events are wired to
// Root's published methods, component references are fixed up after the whole
// resource, and then Loaded runs on every component read, in creation order (Root
// first). Errors are EReadError "Error reading Form1.Foo: Property Foo does not exist
// (line 12)", with the resource name before the line when one is given:
// "(unit1.dfm, line 12)"; an unknown class raises EClassNotFound with the same frame.
void ReadComponentRes(TComponent* Root, std::string_view Text,
                      const AnsiString& ResourceName = "");

// The text form of Root, its properties and the children that GetChildren gives:
// each property that its stored rule allows and that differs from its default (an
// empty string, an empty list and empty bytes are left out), two blanks of indentation
// per level, CR LF line ends, non-ASCII characters as #nnnn UTF-16 codes.
AnsiString WriteComponentRes(TComponent* Root);

// Embedded resources by the class name of their top object (TForm1 for `object Form1: TForm1`).
// The build registers them (cmake/EmbedResources.cmake); Text must outlive the program.
void RegisterFormResource(const AnsiString& ClassName, std::string_view Text);
// nullptr when no resource has that class name (compared without regard to case).
const std::string_view* FindFormResource(const AnsiString& ClassName);
// Reads the embedded resource of Root's class into Root; false when there is none.
bool ReadFormResource(TComponent* Root);
