object frmMain: TfrmMain
  Left = 261
  Top = 142
  Caption = 'Quillet (http://quillet.example.org/)'
  ClientHeight = 443
  ClientWidth = 714
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  OnCreate = FormCreate
  OnResize = FormResize
  PixelsPerInch = 96
  TextHeight = 13
  object FlatPanel1: TFlatPanel
    Left = 0
    Top = 0
    Width = 714
    Height = 41
    Align = alTop
    ColorHighLight = clBtnFace
    ColorShadow = clBtnFace
    ParentColor = True
    TabOrder = 2
    object SpeedButton1: TSpeedButton
      Left = 1
      Top = 3
      Width = 87
      Height = 25
      Caption = '快捷查看(&Q)'
      GroupIndex = 1
      Down = True
      Flat = True
      OnClick = SpeedButton1Click
    end
    object Bevel1: TBevel
      Left = 90
      Top = 5
      Width = 11
      Height = 24
      Shape = bsLeftLine
    end
    object SpeedButton2: TSpeedButton
      Tag = 1
      Left = 93
      Top = 4
      Width = 90
      Height = 25
      Caption = '显示全部(&D)'
      GroupIndex = 1
      Flat = True
      OnClick = SpeedButton2Click
    end
    object Label2: TLabel
      Left = 200
      Top = 11
      Width = 57
      Height = 13
      AutoSize = False
      Caption = '准备给'
    end
    object txtComputerList: TFlatEdit
      Left = 248
      Top = 8
      Width = 337
      Height = 19
      ColorFocused = clBtnFace
      ColorFlat = clBtnFace
      ParentColor = True
      ReadOnly = True
      TabOrder = 1
    end
    object Panel3: TPanel
      Left = 600
      Top = 1
      Width = 113
      Height = 39
      Align = alRight
      BevelOuter = bvNone
      TabOrder = 0
      object BtnSend: TFlatSpeedButton
        Left = 14
        Top = 3
        Width = 90
        Height = 25
        Caption = '发送(&S)'
        OnClick = BtnSendClick
      end
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 424
    Width = 714
    Height = 19
    Panels = <
      item
        Width = 400
      end>
    SimplePanel = False
  end
  object FlatPanel3: TFlatPanel
    Left = 0
    Top = 394
    Width = 714
    Height = 30
    Align = alBottom
    Caption = '按(Ctrl+Enter)发送'
    ColorHighLight = clBtnFace
    ColorShadow = clBtnFace
    ParentColor = True
    TabOrder = 3
    object RbtnOne: TRadioButton
      Left = 32
      Top = 8
      Width = 65
      Height = 17
      Caption = '单人'
      Checked = True
      TabOrder = 1
      TabStop = True
      OnClick = RbtnOneClick
    end
    object RbtnMuti: TRadioButton
      Left = 104
      Top = 8
      Width = 57
      Height = 17
      Caption = '多人'
      TabOrder = 2
      OnClick = RbtnMutiClick
    end
    object Panel2: TPanel
      Left = 560
      Top = 1
      Width = 153
      Height = 28
      Align = alRight
      BevelOuter = bvNone
      TabOrder = 0
      object BtnWH: TFlatSpeedButton
        Left = 20
        Top = 3
        Width = 125
        Height = 25
        Caption = '维护用户(&W)'
        OnClick = BtnWHClick
      end
    end
  end
  object Panel1: TPanel
    Left = 0
    Top = 41
    Width = 185
    Height = 353
    Align = alLeft
    BevelOuter = bvNone
    TabOrder = 0
    object Notebook1: TNotebook
      Left = 0
      Top = 0
      Width = 185
      Height = 353
      Align = alClient
      PopupMenu = PopupMenu2
      TabOrder = 0
      object TPage
        Left = 0
        Top = 0
        Caption = '1'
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
          OnClick = GrdComputerListClick
          OnDblClick = GrdComputerListDblClick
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
      object TPage
        Left = 0
        Top = 0
        Caption = '2'
        object ListBox1: TListBox
          Left = 0
          Top = 23
          Width = 185
          Height = 330
          Align = alClient
          ImeName = '中文 (简体) - 微软拼音'
          ItemHeight = 13
          TabOrder = 0
          OnClick = ListBox1Click
        end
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
            ImeName = '中文 (简体) - 微软拼音'
            ItemHeight = 13
            TabOrder = 0
            OnChange = ComboBox1Change
          end
        end
      end
    end
  end
  object Memo1: TMemo
    Left = 185
    Top = 41
    Width = 529
    Height = 353
    Align = alClient
    ImeName = '中文 (简体) - 微软拼音'
    ScrollBars = ssVertical
    TabOrder = 4
    OnKeyDown = Memo1KeyDown
  end
  object PopupMenu1: TPopupMenu
    OnPopup = PopupMenu1Popup
    object popBtn1: TMenuItem
      Caption = '全选'
      OnClick = popBtn1Click
    end
    object N1: TMenuItem
      Caption = '全不选'
      OnClick = N1Click
    end
    object N31: TMenuItem
      Caption = '3'
      OnClick = BtnWHClick
    end
  end
  object PopupMenu2: TPopupMenu
    OnPopup = PopupMenu2Popup
    object N2321: TMenuItem
      Caption = '添加到快捷查看'
      OnClick = BtnWHClick
    end
  end
end
