object Form1: TForm
  Left = 100
  Top = 100
  Caption = 'Demo'
  ClientWidth = 500
  ClientHeight = 360
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object FlatPanel1: TFlatPanel
    Left = 0
    Top = 0
    Width = 500
    Height = 41
    Align = alTop
    ColorHighLight = clLime
    ColorShadow = clBlue
    ParentColor = True
    TabOrder = 0
    object SpeedButton1: TSpeedButton
      Left = 1
      Top = 3
      Width = 87
      Height = 25
      Caption = '&Quick'
      GroupIndex = 1
      Down = True
      Flat = True
    end
    object Bevel1: TBevel
      Left = 190
      Top = 5
      Width = 11
      Height = 24
      Shape = bsLeftLine
    end
    object SpeedButton2: TFlatSpeedButton
      Left = 93
      Top = 4
      Width = 90
      Height = 25
      Caption = 'Show &all'
      GroupIndex = 1
    end
    object Label1: TLabel
      Left = 200
      Top = 11
      Width = 57
      Height = 13
      AutoSize = False
      Caption = '&Name'
      Font.Color = clRed
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      ParentFont = False
    end
    object FlatEdit1: TFlatEdit
      Left = 260
      Top = 8
      Width = 120
      Height = 19
      ColorFocused = clBtnFace
      ColorFlat = clBtnFace
      ReadOnly = True
      Text = 'ALPHA'
      TabOrder = 1
    end
    object Panel3: TPanel
      Left = 386
      Top = 1
      Width = 113
      Height = 39
      Align = alRight
      BevelOuter = bvNone
      TabOrder = 0
      object FlatButton1: TFlatButton
        Left = 14
        Top = 3
        Width = 90
        Height = 25
        Caption = '&Send'
        TabOrder = 0
      end
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 341
    Width = 500
    Height = 19
    Panels = <
      item
        Text = 'ready'
        Width = 200
      end
      item
        Width = 50
      end>
  end
  object FlatPanel3: TFlatPanel
    Left = 0
    Top = 311
    Width = 500
    Height = 30
    Align = alBottom
    Caption = 'Ctrl+Enter'
    ColorHighLight = clBtnFace
    ColorShadow = clBtnFace
    ParentColor = True
    TabOrder = 3
    object RadioButton1: TRadioButton
      Left = 32
      Top = 8
      Width = 65
      Height = 17
      Caption = 'One'
      Checked = True
      TabOrder = 1
      TabStop = True
    end
    object RadioButton2: TRadioButton
      Left = 104
      Top = 8
      Width = 57
      Height = 17
      Caption = 'Many'
      TabOrder = 2
    end
    object Edit1: TEdit
      Left = 170
      Top = 5
      Width = 100
      Height = 21
      MaxLength = 20
      Text = 'edit'
      TabOrder = 3
    end
    object Button1: TButton
      Left = 400
      Top = 2
      Width = 75
      Height = 25
      Caption = 'OK'
      Default = True
      ModalResult = 1
      TabOrder = 0
    end
  end
  object Panel1: TPanel
    Left = 0
    Top = 41
    Width = 185
    Height = 270
    Align = alLeft
    BevelOuter = bvNone
    TabOrder = 1
    object Notebook1: TNotebook
      Left = 0
      Top = 0
      Width = 185
      Height = 270
      Align = alClient
      PageIndex = 1
      PopupMenu = PopupMenu1
      TabOrder = 0
      object TPage
        Left = 0
        Top = 0
        Caption = '1'
        object Panel5: TPanel
          Left = 0
          Top = 0
          Width = 185
          Height = 270
          Align = alClient
          BevelOuter = bvLowered
          Color = clRed
          TabOrder = 0
        end
      end
      object TPage
        Left = 0
        Top = 0
        Caption = '2'
        object Panel4: TPanel
          Left = 0
          Top = 0
          Width = 185
          Height = 23
          Align = alTop
          BevelOuter = bvNone
          TabOrder = 1
          object ComboBox1: TComboBox
            Left = 2
            Top = 1
            Width = 183
            Height = 21
            Style = csDropDownList
            ItemHeight = 13
            Items.Strings = (
              'WORKGROUP'
              'HOME')
            TabOrder = 0
          end
        end
        object ListBox1: TListBox
          Left = 0
          Top = 23
          Width = 185
          Height = 247
          Align = alClient
          ItemHeight = 13
          Items.Strings = (
            '\\ALPHA'
            '\\BETA')
          TabOrder = 0
        end
      end
    end
  end
  object Memo1: TMemo
    Left = 185
    Top = 41
    Width = 315
    Height = 270
    Align = alClient
    Lines.Strings = (
      'hello'
      'world')
    ScrollBars = ssVertical
    TabOrder = 4
  end
  object PopupMenu1: TPopupMenu
    object N1: TMenuItem
      Caption = '&All'
    end
    object N2: TMenuItem
      Caption = '-'
    end
    object N3: TMenuItem
      Caption = 'None'
      Enabled = False
    end
  end
  object GrdComputerList: TPowerStringGrid
    Left = 0
    Top = 0
    Width = 185
    Height = 353
    Align = alClient
    ColCount = 3
    DefaultRowHeight = 20
    ImeName = '中文 (简体) - 智能 ABC'
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing, goEditing, goRowSelect]
    ScrollBars = ssVertical
    TabOrder = 0
    Columns = <
      item
        Alignment = taCenter
        Title.Alignment = taCenter
      end
      item
        Alignment = taCenter
        Title.Alignment = taCenter
        Title.Caption = '计算机名'
      end
      item
        Alignment = taCenter
        Title.Alignment = taCenter
        Title.Caption = '用户名'
      end>
    DataGridOptions = [dgoInsertRow, dgoDeleteRow]
    RowCountMin = 0
    SelectedIndex = 1
    Version = '2.0'
    ColWidths = (
      25
      76
      74)
  end
end
