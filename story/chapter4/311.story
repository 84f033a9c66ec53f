@1 bar night | ore neutral | bar_counter layered x=205
[wait 0.5] [music 14]
@2 | ore smirk drink glass | close pan-right
ore: ヒマそうだから、とか？\n悩みとか、なさそうだし。
@4 | gal dark wave left | ore surprised right | bar_counter layered
gal: そー、ヒマなの。悩みもないの。\nマスター、いちばん高いやつ。\nこの人のツケで。ダブルで。
@5 | master closed gift | bar_counter layered
ore: 待ってくれ。マスター、脚立はけっこうです。\nその瓶、なんで箱に入ってるんですか。
[gauge gal]
-> 312
