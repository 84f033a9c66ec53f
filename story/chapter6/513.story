@1 park day | gal date worried left | ore neutral right
[wait 0.5] [music 17]
@2 | ore wry scratch
ore: 気づかないふりをする、だろうな。\nその道では、いちおう有段者なんだ。
@3 | gal date doubt | close
gal: ……それ、いまもやってたりする？
@4 | ore evasive
ore: さあ。\n有段者は、そこも言わない。
@5 | gal date sad
gal: そっか。あんたといると楽なの、それだ。\n楽で、ちょっとだけ、さみしいね。\nあの子も、こんな感じだったのかな。
[gauge gal]
[wait 0.5] [music 20 fade]
@6 | gal date neutral left | ore neutral point right | wide
ore: 風が出てきたな。\nそろそろ、場所を変えようか。
-> 516
