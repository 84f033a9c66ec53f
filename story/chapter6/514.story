@1 park day | gal date worried left | ore think right
[wait 0.5] [music 1 fade]
@2 | ore think chin
ore: ウソによるなあ。\nどのくらいの大きさのやつ？
@3 | gal date evasive | close
gal: んー……二十五・五センチくらい。
@4 | ore doubt | close
ore: ウソって、センチで測るのか。
@5 | gal date wry left | ore smile right
ore: まあ、玄関に置けるくらいなら、\nまたいで通るよ。
@6 | gal date sigh
gal: またぐなし。……いいや、忘れて。\nたとえばの話だから。
@7 | gal date neutral left | ore neutral point right | wide
ore: 風が出てきたな。\nそろそろ、場所を変えようか。
