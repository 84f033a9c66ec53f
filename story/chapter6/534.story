@1 black | ore serious | close
[wait 0.5] [music 22 fade]
@2 | gonda serious point
こういうときは、法の力を借りよう。\n頭の中に、ゴンダを呼ぶ。\n開廷。検察官は、証拠を順に述べよ。
[fade]
@3 ore_room morning | phone | flashback
第一号。日曜の、宛先ちがい。\n第二号。月曜の、背の高い影。
@4 back_street dusk | flashback
第三号。沓沢ビルの裏口。\n第四号。都合よく出たり引っこんだりする、\n水曜と、きょうの風邪。
@5 apartment day | second_phone | flashback
第五号。金曜の紙袋。\n第六号。革のケースの、二台目の電話。
@6 bar day | kano date shy left | otoko tender right | cafe_table | flashback
そして第七号、本人の供述。\n「きょうで、百日ですね」。\n以上であります。
[fade]
@7 black | gonda closed crossed
[gauge gal]
みごとな立証だった。すきまがない。\n並べているあいだ、彼女の顔を\n一度も思い出さずにすんだほどだ。
@8 | ore smirk hip
勝てる。どこへ出しても勝てる。\n勝つと何がもらえるのかは、よくわからないが。
@9 | gonda doubt wipe
ところが、裁判長が木づちを下ろさない。\n眼鏡をふいて、記録をめくっている。
@10 | gonda serious | close
「検察官。この事件でいちばん古いウソが、\n一覧にないようだが」 [music 11 fade]
@11 | ore evasive | close | think
[fade]
@12 | gift_sneakers | focus
三月。白いスニーカー。\n第一号より、七か月も前だ。\nひとりだけ、起訴されていない男がいる。 [effect SE_GIWAKU2]
@13 bar dusk | gal date neutral left | ore worried right | cafe_table
俺は、あわてて休廷にした。目を開けても、\n被告席の固さが、尻に残っていた。
-> 536
