object frmUpdate: TfrmUpdate
  Left = 441
  Top = 181
  AutoSize = True
  Caption = '维护常联系朋友'
  ClientHeight = 387
  ClientWidth = 305
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object GrdComputerList: TPowerStringGrid
    Left = 16
    Top = 41
    Width = 273
    Height = 296
    ColCount = 2
    DefaultRowHeight = 20
    FixedCols = 0
    ImeName = '中文 (简体) - 智能 ABC'
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goEditing]
    PopupMenu = PopupMenu1
    ScrollBars = ssVertical
    TabOrder = 0
    OnKeyDown = GrdComputerListKeyDown
    Columns = <
      item
        Title.Caption = '计算机名'
      end
      item
        Title.Caption = '用户名'
      end>
    RowCountMin = 0
    SelectedIndex = 0
    Version = '2.0'
    ColWidths = (
      124
      134)
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 305
    Height = 41
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 1
    object BtnAdd: TFlatButton
      Left = 24
      Top = 8
      Width = 73
      Height = 25
      Caption = '添加(&A)'
      TabOrder = 0
      OnClick = BtnAddClick
    end
    object BtnDel: TFlatButton
      Left = 112
      Top = 8
      Width = 73
      Height = 25
      Caption = '删除(&D)'
      TabOrder = 1
      OnClick = BtnDelClick
    end
    object BtnFrech: TFlatButton
      Left = 208
      Top = 8
      Width = 73
      Height = 25
      Caption = '刷新(&N)'
      TabOrder = 2
      OnClick = BtnFrechClick
    end
  end
  object Panel2: TPanel
    Left = 0
    Top = 346
    Width = 305
    Height = 41
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 2
    object FlatButton1: TFlatButton
      Left = 40
      Top = 8
      Width = 73
      Height = 25
      Caption = '保存(&S)'
      TabOrder = 0
      OnClick = FlatButton1Click
    end
    object FlatButton2: TFlatButton
      Left = 192
      Top = 8
      Width = 73
      Height = 25
      Caption = '取消(&X)'
      TabOrder = 1
      OnClick = FlatButton2Click
    end
  end
  object PopupMenu1: TPopupMenu
    object popBtn1: TMenuItem
      Caption = '添加(&A)'
      OnClick = BtnAddClick
    end
    object D1: TMenuItem
      Caption = '删除(&D)'
      OnClick = BtnDelClick
    end
    object N1: TMenuItem
      Caption = '刷新(&N)'
      OnClick = BtnFrechClick
    end
  end
end
